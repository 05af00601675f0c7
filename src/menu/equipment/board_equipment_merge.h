#pragma once

#include "core/boards/board_interfaces.h"
#include "core/pools/element_struct.h"
#include "menu/equipment/merge_tiles.h"

namespace tf {

class PopupEquipmentInfo;

/// Shows what a merge has made, and of what.
class PopupMerge : public Component {
 public:
  Ref<EquipmentPreview> main;
  Ref<EquipmentPreview> material;
  Ref<EquipmentPreview> result;
  Ref<Text> describeText;

  void Setup(const EquipmentMergePreview& mainSlot, const EquipmentMergePreview& materialSlot,
             const EquipmentMergePreview& resultSlot);

  DESCRIBE(PopupMerge, Component, main, material, result, describeText)
};

/// Fuses two items of one kind and rank into one of the next rank. The main item lives on and the material is used up.
class BoardEquipmentMerge : public Component, public IBoard {
 public:
  ElementStruct equipmentItemStruct;
  Ref<EquipmentMergePreview> main;
  Ref<EquipmentMergePreview> material;
  Ref<EquipmentMergePreview> result;
  Ref<SceneObject> buttonMerge;
  Ref<SceneObject> buttonMergeAll;
  Ref<PopupEquipmentInfo> boardInfo;
  Ref<PopupMerge> popupMerge;

  void OnBegin() override { Clean(); }
  /// The first item picked is the main one and any later one the material. Picking one again puts it back.
  void AddMaterial(const OwnedItem& item);
  void Remove(EquipmentMergePreview& slot);
  void Merge();
  void MergeAll();

 private:
  void OnStart() override;
  void GenerateEquipmentList();
  void Clean() { Remove(*main); }
  void UpdateState();

  DESCRIBE(BoardEquipmentMerge, Component, equipmentItemStruct, main, material, result, buttonMerge, buttonMergeAll,
           boardInfo, popupMerge, Merge, MergeAll)
};

}  // namespace tf
