/*
 * Runs the merge board. Picks from the list go through AddMaterial into the main or material slot,
 * and UpdateState then derives the result, the buttons and the info panel from those two slots and
 * tells the list rows. Merge writes the result to the save, while MergeAll leaves the slots aside
 * and works kind by kind.
 */
#include "menu/equipment/board_equipment_merge.h"

#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "menu/equipment/board_equipment_infomation.h"
#include "menu/equipment/merge_rules.h"

namespace tf {

REGISTER(PopupMerge, BoardEquipmentMerge);

void PopupMerge::Setup(const EquipmentMergePreview& mainSlot, const EquipmentMergePreview& materialSlot,
                       const EquipmentMergePreview& resultSlot) {
  Object().SetActive(true);
  const EquipmentDatabase& kind = *resultSlot.item().database;
  main->Setup(kind, mainSlot.GetProperty());
  material->Setup(kind, materialSlot.GetProperty());
  result->Setup(kind, resultSlot.GetProperty());
  describeText->text = kind.GetDescribes(resultSlot.GetProperty(), false);
}

void BoardEquipmentMerge::OnStart() {
  Clean();
  GenerateEquipmentList();
  EventDispatcher::AddEvent(EventID::ListEquipmentChanged, this, &BoardEquipmentMerge::GenerateEquipmentList);
}

void BoardEquipmentMerge::GenerateEquipmentList() {
  equipmentItemStruct.Clear();
  for (const OwnedItem& item : OwnedItem::AllByRank()) {
    if (auto* row = equipmentItemStruct.Generate<EquipmentMergeItem>()) row->Setup(item);
  }
}

// Kind and rank are not checked here: EquipmentMergeItem::Select passes on no item that is locked
// or at the top rank.
void BoardEquipmentMerge::AddMaterial(const OwnedItem& item) {
  // The main item picked again goes to its own slot and empties it, and UpdateState then drops the
  // material too.
  EquipmentMergePreview& slot = !main->busy() || main->IsMatch(item) ? *main : *material;
  slot.Setup(slot.IsMatch(item) ? OwnedItem() : item);
  UpdateState();
}

void BoardEquipmentMerge::Remove(EquipmentMergePreview& slot) {
  slot.Setup({});
  UpdateState();
}

void BoardEquipmentMerge::UpdateState() {
  result->Setup(main->item());
  if (main->busy()) {
    // Replaces the saved values that Setup has just loaded. Without a material the main item
    // stands in for it: rank 2 at level 5 previews rank 3 at level 5, and a material at level 8
    // makes that level 8.
    result->SetProperty(Merged(main->GetProperty(), (material->busy() ? material : main)->GetProperty()));
    boardInfo->Setup(*result->item().database, result->GetProperty());
  } else {
    material->Setup({});
  }
  buttonMerge->SetActive(material->busy());
  buttonMergeAll->SetActive(!main->busy());
  boardInfo->Object().SetActive(result->busy());
  EventDispatcher::PostEvent(EventID::EquipmentMergeChanged, MergeChoice{main, material});
}

void BoardEquipmentMerge::Merge() {
  if (!main->busy() || !material->busy()) return;
  // Has to come before Clean, which empties the slots the popup reads.
  popupMerge->Setup(*main, *material, *result);
  // Copies, because the slots read the save again after each write.
  const OwnedItem kept = main->item();
  const std::string spentId = material->item().id;
  const EquipmentProperty merged = result->GetProperty();
  // The gain is saved before the material is removed.
  kept.database->SetEquipmentProperty(kept.id, merged);
  kept.database->RemoveEquipment(spentId);
  Clean();
}

void BoardEquipmentMerge::MergeAll() {
  for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) MergeAllOf(*kind);
}

}  // namespace tf
