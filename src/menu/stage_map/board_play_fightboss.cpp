/*
 * Fills the list of boss fights from the catalogue and launches the one chosen. A row copies what
 * it needs from its record in Setup, and Play passes that on through GameSetup before the scene
 * loads.
 */
#include "menu/stage_map/board_play_fightboss.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/save/ids.h"
#include "core/scenes/loading_manager.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"

namespace tf {

REGISTER(FightbossLevelElement, BoardPlayFightboss);

void FightbossLevelElement::Setup(const DataFightboss& data) {
  level = data.level;
  levelBoss = data.levelBoss();
  titleText->text =
      Format(LanguageManager::GetText("mode_fightboss_title"), LanguageManager::GetText(data.bossName), levelBoss);
  bossPreview->SetPrefabs(data.bossPreview);
  rewardsList->Setup(data.GetGifts());
}

void FightbossLevelElement::Play() {
  GameSetup& setup = GameSetup::Current();
  setup.gameMode = GameMode::fightboss;
  // The two numbers are separate: the fight's own level goes in as the stage, and the boss's
  // level, shown in the title, beside it.
  setup.stageSelected = level;
  setup.levelBossFightboss = levelBoss;
  LoadingManager::LoadScene(kPlayScene);
}

void BoardPlayFightboss::Setup() {
  // Without this, a second Setup would add the same fights again.
  elementStruct.Clear();
  for (const DataFightboss* data : ResourcesData::GetDataFightbosses()) {
    elementStruct.Generate<FightbossLevelElement>()->Setup(*data);
  }
}

}  // namespace tf
