/*
 * Implements the merge board's slots and list rows. A slot keeps a property of its own, so the
 * result can show values that are not saved; rows mark or lock themselves when the board posts its
 * choice.
 */
#include "menu/equipment/merge_tiles.h"

#include "core/events/event_dispatcher.h"
#include "engine/content/register.h"
#include "menu/equipment/board_equipment_merge.h"

namespace tf {

REGISTER(EquipmentMergePreview, EquipmentMergeItem);

void EquipmentMergePreview::OnSetup() {
  if (busy()) property = item().property();
  activeObj->SetActive(busy());
}

void EquipmentMergePreview::SetProperty(const EquipmentProperty& value) {
  property = value;
  // Calls the base version because OwnedItemTile::Setup would run OnSetup and load the saved
  // property over `value`.
  EquipmentPreview::Setup(*item().database, property);
}

bool EquipmentMergePreview::CanMerge(const OwnedItem& other) const {
  return item().database == other.database && property.rank == other.property().rank;
}

void EquipmentMergePreview::Select() { GetInParents<BoardEquipmentMerge>()->Remove(*this); }

void EquipmentMergeItem::OnStart() {
  OwnedItemTile::OnStart();
  EventDispatcher::AddEvent(EventID::EquipmentMergeChanged, this, &EquipmentMergeItem::OnMergeChanged);
}

void EquipmentMergeItem::OnSetup() {
  maxObj->SetActive(isMaxRank());
  lockObj->SetActive(false);
  SetSelectState(false);
}

void EquipmentMergeItem::OnMergeChanged(const MergeChoice& choice) {
  if (isMaxRank()) return;
  SetSelectState(choice.main->IsMatch(item()) || choice.material->IsMatch(item()));
  // The main item matches its own kind and rank, so its row stays unlocked and can be picked again
  // to put it back.
  lockObj->SetActive(choice.main->busy() && !choice.main->CanMerge(item()));
}

void EquipmentMergeItem::Select() {
  if (activate() && !isMaxRank()) GetInParents<BoardEquipmentMerge>()->AddMaterial(item());
}

}  // namespace tf
