/*
 * Picks the lesson that fits the player's current stage and plays it as a coroutine. A lesson
 * waits for a quiet menu, hands over to a guide found on the same object, and records itself as
 * cleared in GameDatas. The point at which it is cleared decides whether an interrupted lesson
 * comes back.
 */
#include "menu/tutorial/tutorial_stage.h"

#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "core/catalogue/drone_database.h"
#include "core/catalogue/resources_data.h"
#include "engine/content/register.h"
#include "menu/tutorial/guides.h"

namespace tf {
namespace {

constexpr int kHeroLessonStage = 2;
constexpr int kPlayLessonStage = 3;
constexpr int kBackupLessonStage = 4;

// The stage must match exactly, so a player at stage 3 is offered neither the lesson of stage 2
// nor that of stage 4.
bool IsDue(TutorialID lesson, int stage) {
  return GameDatas::StageCurrent() == stage && !GameDatas::IsClearTutorial(lesson);
}

/// Both at once, because a popup may open a board as it closes.
Wait QuietMenu() {
  return Until([] { return !Board_UIs::Instance->IsBoardOpening() && !Popup_UIs::IsPopupOpening(); });
}

}  // namespace

REGISTER(GameMenu_Tutorial_Stage);

void GameMenu_Tutorial_Stage::OnStart() {
  if (IsDue(TutorialID::menu_stage_2, kHeroLessonStage)) Run(IEActionStage2());
  if (IsDue(TutorialID::backup, kBackupLessonStage)) Run(IEBackup());
}

Routine GameMenu_Tutorial_Stage::IEActionStage2() {
  co_await QuietMenu();
  co_await Get<GameMenu_Tutorial_HeroHandle>()->Upgrade();
  // The upgrade hints can leave a board open, so the menu has to become quiet again before the
  // next guide starts.
  co_await QuietMenu();
  // Cleared ahead of the last guide, because its final hint lasts until the scene is left and
  // nothing placed after it could be relied on to run.
  GameDatas::ClearTutorial(TutorialID::menu_stage_2);
  Get<GameMenu_Tutorial_StageHandle>()->PlayStage(kHeroLessonStage);
}

Routine GameMenu_Tutorial_Stage::IEBackup() {
  co_await QuietMenu();
  co_await Get<GameMenu_Tutorial_ProfileHandle>()->Backup();
  GameDatas::ClearTutorial(TutorialID::backup);
}

Routine GameMenu_Tutorial_Stage::IEActionStage3() {
  co_await QuietMenu();
  GameDatas::ClearTutorial(TutorialID::menu_stage3);
  Get<GameMenu_Tutorial_StageHandle>()->PlayStage(kPlayLessonStage);
}

Routine GameMenu_Tutorial_Stage::IESelectDrone() {
  co_await QuietMenu();
  const auto& drones = ResourcesData::GetDroneDatabases();
  // Takes the first drone that is unlocked but not in use. If there is none, the lesson ends
  // without a hint.
  const auto idle =
      std::ranges::find_if(drones, [](const DroneDatabase* drone) { return drone->unlocked() && !drone->used(); });
  if (idle != drones.end()) co_await Get<GameMenu_Tutorial_DroneHandle>()->SelectDrone((*idle)->droneID);
}

Routine GameMenu_Tutorial_Stage::IESelectEquipment() {
  co_await QuietMenu();
  const std::vector<OwnedItem> items = OwnedItem::AllByRank();
  // With nothing to equip, the lesson returns before it is cleared, so it stays open for later.
  if (items.empty()) co_return;
  co_await Get<GameMenu_Tutorial_EquipmentHandle>()->SelectEquipment(items.front());
  GameDatas::ClearTutorial(TutorialID::select_equipment);
}

}  // namespace tf
