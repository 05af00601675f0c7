/*
 * Ties a tile to an owned item and redraws it when an EquipmentChanged event names that item.
 */
#include "menu/equipment/owned_item_tile.h"

#include "core/boards/board_uis.h"
#include "core/events/event_dispatcher.h"
#include "menu/equipment/board_equipment_infomation.h"

namespace tf {

void OwnedItemTile::OnStart() {
  EventDispatcher::AddEvent(EventID::EquipmentChanged, this, &OwnedItemTile::OnEquipmentChanged);
}

void OwnedItemTile::OnEquipmentChanged(const EquipmentKey& key) {
  if (owned.Is(key)) Setup(owned);
}

void OwnedItemTile::Setup(OwnedItem value) {
  owned = std::move(value);
  if (owned) EquipmentPreview::Setup(*owned.database, owned.property());
  // Runs for an empty item as well, so subclasses can switch their marks off; they must check
  // before reading its property.
  OnSetup();
}

void OwnedItemTile::OpenInfomation() const {
  if (owned) Board_UIs::Instance->Open<BoardEquipmentInfomation>(BoardEquipmentInfomation::kName)->Setup(owned);
}

}  // namespace tf
