/*
 * Prepares a save at a given stage and opens the menu with no board in the way.
 */
#include "playtest/quiet_menu.h"

#include "core/boards/board_uis.h"
#include "core/save/game_datas.h"
#include "core/save/ids.h"
#include "core/scenes/loading_manager.h"
#include "core/util/enum_names.h"
#include "playtest/driver.h"

namespace tf {

void ReachStage(int stage, int starsEach) {
  GameDatas::SetStageCurrent(stage);
  for (int won = 1; won < stage; ++won) GameDatas::SetStarStage(won, starsEach);
  // Claims run from zone 2 to the zone of the last stage won.
  for (int zone = 2; zone <= GameDatas::GetZoneOfStage(stage - 1); ++zone) GameDatas::ClaimZone(zone);
  for (const TutorialID lesson : EnumValues<TutorialID>()) GameDatas::ClearTutorial(lesson);
}

void StartInQuietMenu(Driver& game) {
  game.StartAt(std::string(kMenuScene));
  // The boards need a frame to open before they can be closed.
  game.Step();
  Board_UIs::Instance->CloseBoard();
}

}  // namespace tf
