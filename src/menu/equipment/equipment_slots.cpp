/*
 * Mirrors the equipped items of the save in the slots beneath the panel. Any equipment event
 * redraws all of the slots, and FindSlot answers from what they show.
 */
#include "menu/equipment/equipment_slots.h"

#include "core/events/event_dispatcher.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(EquipmentSlotItem, EquipmentSlotPreview);

void EquipmentSlotPreview::OnWake() {
  Instance = this;
  slots = Object().GetAllInChildren<EquipmentSlotItem>();
}

void EquipmentSlotPreview::OnStart() {
  Setup();
  EventDispatcher::AddEvent(EventID::EquipmentChanged, this, &EquipmentSlotPreview::Setup);
  EventDispatcher::AddEvent(EventID::ListEquipmentChanged, this, &EquipmentSlotPreview::Setup);
}

void EquipmentSlotPreview::Setup() {
  // Emptying every slot first clears those whose item was taken off or moved. Items whose
  // slotEquipped matches no slot are then passed over.
  for (EquipmentSlotItem* slot : slots) slot->Setup({});
  for (const OwnedItem& item : OwnedItem::All()) {
    const auto slot = std::ranges::find(slots, item.property().slotEquipped, &EquipmentSlotItem::slot);
    if (slot != slots.end()) (*slot)->Setup(item);
  }
}

int EquipmentSlotPreview::FindSlot() const {
  const auto free = std::ranges::find_if_not(slots, &EquipmentSlotItem::busy);
  return free != slots.end() ? (*free)->slot() : GameDatas::kNoSlot;
}

}  // namespace tf
