/*
 * Lists the owned equipment as tiles, highest rank first, and swaps the merge button for the empty
 * notice when there is none. The list is rebuilt on ListEquipmentChanged; a change to one item is
 * left to its tile.
 */
#include "menu/equipment/equipment_inventory.h"

#include "core/events/event_dispatcher.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(EquipmentInventoryItem, EquipmentInventory);

void EquipmentInventory::OnStart() {
  GenerateEquipmentList();
  EventDispatcher::AddEvent(EventID::ListEquipmentChanged, this, &EquipmentInventory::GenerateEquipmentList);
}

void EquipmentInventory::GenerateEquipmentList() {
  // Old tiles go first, or each rebuild would add to them.
  equipmentItemStruct.Clear();
  const std::vector<OwnedItem> items = OwnedItem::AllByRank();
  for (const OwnedItem& item : items) {
    if (auto* row = equipmentItemStruct.Generate<EquipmentInventoryItem>()) row->Setup(item);
  }
  noticeEquipmentEmpty->SetActive(items.empty());
  moreInfo->SetActive(items.empty());
  buttonMerge->SetActive(!items.empty());
}

EquipmentInventoryItem* EquipmentInventory::GetItem(const OwnedItem& item) const {
  for (const SceneObject* object : equipmentItemStruct.objs) {
    if (auto* row = object->Get<EquipmentInventoryItem>(); row->item() == item) return row;
  }
  return nullptr;
}

}  // namespace tf
