/*
 * Leads a new player through the menus, one hinted button after another. Each routine is a chain
 * of steps, and a step pairs a button with the condition that shows it has been done, such as a
 * tab showing or a board opening. The order follows the menus, since a later button lies on a
 * screen that an earlier step opens. Some routines first check whether there is anything left to
 * teach.
 */
#include "menu/tutorial/guides.h"

#include "core/boards/popup_uis.h"
#include "core/catalogue/game_setup.h"
#include "engine/content/register.h"
#include "menu/equipment/board_equipment_infomation.h"
#include "menu/equipment/equipment_inventory.h"
#include "menu/heroes/board_drone_infomation.h"
#include "menu/heroes/board_hero_infomation.h"
#include "menu/heroes/drone_inventory.h"
#include "menu/heroes/tab_hero_menu.h"
#include "menu/shell/menu.h"
#include "menu/stage_map/select_stage.h"
#include "online/sign_in/service_manager.h"

namespace tf {
namespace {

// High enough over the heroes tab for the bubble to clear the zone name beside the second stage.
constexpr Vec2 kHeroTooltipOffset{0, 4.75F};
// The bubble grows upwards from its point, and has to clear the hand.
constexpr Vec2 kProfileTooltipOffset{2.5F, -7.5F};

// Lets a lookup that found nothing be passed on as null, where taking its object directly would
// dereference a null pointer.
SceneObject* ObjectOf(const Component* component) { return component ? &component->Object() : nullptr; }

}  // namespace

REGISTER(GameMenu_Tutorial_StageHandle, GameMenu_Tutorial_HeroHandle, GameMenu_Tutorial_DroneHandle,
         GameMenu_Tutorial_EquipmentHandle, GameMenu_Tutorial_ProfileHandle);

Routine GameMenu_Tutorial_StageHandle::IEPlayStage(int stage) {
  co_await IEHintButton(buttonMap, TabShows(Menu::kHomeTab));
  co_await IEEnterStage(stage);
  // This condition is never met, so the hint does not end by itself and nothing placed after it
  // would run.
  co_await IEHintButton(buttonPlay, [] { return false; });
}

Routine GameMenu_Tutorial_StageHandle::IEEnterStage(int stage) {
  co_await IEHintButton(ObjectOf(SelectStage::Instance->GetStageItem(stage)), BoardOpens("BoardSelectLevel"));
}

Routine GameMenu_Tutorial_HeroHandle::IEUpgrade() {
  const HeroDatabase* hero = &Roster::Hero(GameSetup::Current().heroSelected());
  const auto upgraded = [hero] { return hero->GetLevelSkill(HeroDatabase::kDamageSkill) != 0; };
  // Without a point to spend, the last step could not be completed, so the guide does not begin.
  if (upgraded() || hero->upgradePoint() <= 0) co_return;
  co_await IEExplainButton(buttonHero, TabShows(Menu::kHeroesTab), "notice_upgrade_hero_tutorial", kHeroTooltipOffset);
  co_await IEHintButton(buttonUpgrade, BoardOpens(BoardHeroInfomation::kName));
  co_await IEHintButton(buttonUpgradeDamage, upgraded);
}

Routine GameMenu_Tutorial_DroneHandle::IESelectDrone(DroneID droneID) {
  const auto used = [droneID] { return GameDatas::droneSelected() == droneID; };
  // The same test ends the last step, so a drone already in use needs no guide.
  if (used()) co_return;
  co_await IEHintButton(buttonHero, TabShows(Menu::kHeroesTab));
  co_await IEHintButton(buttonTabDrone, PageShows(TabHeroMenu::kDronesPage));
  // The list is looked up after the steps that bring its page into view, not at the start.
  const auto* list = TabHeroMenu::Instance->GetTab(TabHeroMenu::kDronesPage)->Get<DroneInventory>();
  co_await IEHintButton(ObjectOf(list->GetItem(droneID)), BoardOpens(BoardDroneInfomation::kName));
  co_await IEHintButton(buttonSelectDrone, used);
}

Routine GameMenu_Tutorial_EquipmentHandle::IESelectEquipment(OwnedItem item) {
  co_await IEHintButton(buttonHero, TabShows(Menu::kHeroesTab));
  co_await IEHintButton(buttonTabEquipment, PageShows(TabHeroMenu::kEquipmentPage));
  const auto* list = TabHeroMenu::Instance->GetTab(TabHeroMenu::kEquipmentPage)->Get<EquipmentInventory>();
  co_await IEHintButton(ObjectOf(list->GetItem(item)), BoardOpens(BoardEquipmentInfomation::kName));
  // Holding item by reference is sound here: it is a by-value parameter, so it lives in the
  // coroutine's frame until the routine ends.
  co_await IEHintButton(buttonSelectEquipment, [&item] { return item.property().isPlaced(); });
}

Routine GameMenu_Tutorial_ProfileHandle::IEBackup() {
  co_await IEExplainButton(buttonProfile, BoardOpens("BoardProfile"), "notice_backup_tutorial", kProfileTooltipOffset);
  // Without a sign-in service the guide stops at the open profile and does not hint at the backup
  // button.
  if (!ServiceManager::IsSignInService()) co_return;
  // The step ends when the confirmation opens, whatever the player then answers.
  co_await IEHintButton(buttonBackup, [] { return Popup_UIs::IsPopupOpening("ConfirmPopup"); });
}

}  // namespace tf
