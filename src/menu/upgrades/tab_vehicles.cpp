/*
 * Fills the tab with a card for each vehicle in the catalogue and carries a card from its price to
 * the new level. A press goes through Upgrade to the gem payment, which calls LevelUp. The card is
 * drawn again when VehicleLevelChanged reaches OnChanged.
 */
#include "menu/upgrades/tab_vehicles.h"

#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "core/language/language_manager.h"
#include "core/notices/game_purchaser.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"

namespace tf {

REGISTER(VehicleItem, TabVehicles);

void VehicleItem::OnStart() { EventDispatcher::AddEvent(EventID::VehicleLevelChanged, this, &VehicleItem::OnChanged); }

void VehicleItem::Setup(const VehicleDatabase& value) {
  database = &value;
  preview->sprite = value.largeImage;
  levelText->text = Format(LanguageManager::GetText("vehicle_level"), value.level(), value.levelMax);
  describeText->text = value.describe();
  priceUpgradeText->text = Format("{0} {1}", TextIcon::gem, value.priceUpgrade());
  buttonUpgrade->SetActive(!value.isMaxLevel());
  maxObj->SetActive(value.isMaxLevel());
}

// The level is not touched here. It rises when the payment calls back, so a purchase that falls
// through leaves it as it was.
void VehicleItem::Upgrade() { GamePurchaser::UseGem(database->priceUpgrade(), {this, &VehicleItem::LevelUp}); }

void VehicleItem::LevelUp() { database->SetLevel(database->level() + 1); }

void VehicleItem::OnChanged(VehicleID vehicleID) {
  // A card hears of changes to other vehicles too, and may hear one before Setup has given it a
  // database.
  if (database && database->vehicleID == vehicleID) Setup(*database);
}

void TabVehicles::Generate() {
  for (const VehicleDatabase* vehicle : ResourcesData::GetVehicleDatabases()) {
    vehicleStruct.Generate<VehicleItem>()->Setup(*vehicle);
  }
}

}  // namespace tf
