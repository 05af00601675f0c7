/*
 * Builds a card for each drone in the catalogue, opens a drone's board from its card and shows
 * which drone is selected. Each card keeps a pointer to its record and redraws itself from it when
 * a drone changes, so the list is built only once. The preview listens for the change of selection
 * by itself.
 */
#include "menu/heroes/drone_inventory.h"

#include "core/boards/board_uis.h"
#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "menu/heroes/board_drone_infomation.h"

namespace tf {

REGISTER(DroneInventoryItem, DroneInventory, DronePreview);

void DroneInventoryItem::OnStart() {
  // The record is looked up when the event fires, so Setup must have given the card one by then.
  Roster::OnDronesChanged(this, [this] { Setup(*database); });
}

void DroneInventoryItem::Setup(const DroneDatabase& drone) {
  database = &drone;
  Show(drone, drone.commingSoon());
}

void DroneInventoryItem::Select() {
  if (database->commingSoon()) return GameNotice::PushNoticeCommingSoon();
  Board_UIs::Instance->Open<BoardDroneInfomation>(BoardDroneInfomation::kName)->Setup(*database);
}

void DroneInventory::GenerateDroneList() {
  for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
    items.push_back(droneInventoryItemSource.Instantiate(droneInventoryItemParent)->Get<DroneInventoryItem>());
    items.back()->Setup(*drone);
  }
}

DroneInventoryItem* DroneInventory::GetItem(DroneID droneID) const {
  // Every card in the list has been through Setup, so its record can be read here.
  const auto item = std::ranges::find(items, droneID, [](const auto* card) { return card->database->droneID; });
  return item != items.end() ? *item : nullptr;
}

void DronePreview::OnStart() {
  Setup();
  EventDispatcher::AddEvent(EventID::DroneUsedChanged, this, &DronePreview::Setup);
}

void DronePreview::Setup() {
  const DroneDatabase* drone = ResourcesData::GetDroneDatabase(GameDatas::droneSelected());
  preview->sprite = drone ? drone->icon : ImageDefault;
  if (drone) preview->SetNativeSize();
  nameText->text = drone ? drone->droneName : LanguageManager::GetText("roster_no_drone");
}

}  // namespace tf
