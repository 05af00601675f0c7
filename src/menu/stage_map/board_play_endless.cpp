/*
 * Asks the leaderboard for endless runs by kills, builds a row for each entry of the answer, and
 * starts an endless game.
 */
#include "menu/stage_map/board_play_endless.h"

#include "core/catalogue/game_setup.h"
#include "core/save/ids.h"
#include "core/scenes/loading_manager.h"
#include "engine/content/register.h"
#include "menu/ranking/general_rows.h"

namespace tf {

REGISTER(BoardPlayEndless);

void BoardPlayEndless::Setup() {
  GeneralLeaderboardAPI::GetDatas(GeneralLeaderboardName::endLess, EndlessValue::killed,
                                  {this, &BoardPlayEndless::OnLoaded});
}

void BoardPlayEndless::OnLoaded(const std::vector<GeneralLeaderboardData>& datas) {
  // Setup can run again, so the rows of an earlier answer must go or they would be listed twice.
  generator.Clear();
  noticeNoData->SetActive(datas.empty());
  const std::string user = GeneralLeaderboardProfile::GetUser().id;
  for (int i = 0; i < Count(datas); ++i) {
    // Places count from 1: the entry at index 0 gets place 1.
    generator.Generate<EndlessLeaderboardElement>()->Setup(i + 1, datas[i].profile.id == user, datas[i]);
  }
}

void BoardPlayEndless::Play() {
  GameSetup::Current().gameMode = GameMode::endless;
  GameSetup::Current().stageSelected = 1;
  LoadingManager::LoadScene(kPlayScene);
}

}  // namespace tf
