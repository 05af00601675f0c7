/*
 * Opens the arena board once the player's current stage has reached the required one, and
 * otherwise answers with a notice; the tournament has only a coming-soon notice.
 */
#include "menu/ranking/tab_ranking.h"

#include "core/boards/board_uis.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"

namespace tf {

REGISTER(TabRanking);

void TabRanking::OpenArena() {
  // Inclusive: being at the required stage is enough.
  if (GameDatas::StageCurrent() >= GameDatas::stageActivateArena) return Board_UIs::Instance->OpenBoard("BoardArena");
  GameNotice::PushNotice(Format(LanguageManager::GetText("notice_requireUnlockArena"), GameDatas::stageActivateArena));
}

void TabRanking::OpenTournament() { GameNotice::PushNoticeCommingSoon(); }

}  // namespace tf
