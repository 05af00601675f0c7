#pragma once

#include "core/pools/element_struct.h"
#include "menu/equipment/owned_item_tile.h"

namespace tf {

class EquipmentInventoryItem : public OwnedItemTile {
 public:
  /// The mark of an equipped item.
  Ref<SceneObject> selectedObj;

  void Select() { OpenInfomation(); }

 private:
  void OnSetup() override { selectedObj->SetActive(item().property().isPlaced()); }

  DESCRIBE(EquipmentInventoryItem, OwnedItemTile, selectedObj, Select)
};

/// A tile for every owned item.
class EquipmentInventory : public Component {
 public:
  ElementStruct equipmentItemStruct;
  Ref<SceneObject> noticeEquipmentEmpty;
  Ref<SceneObject> moreInfo;
  Ref<SceneObject> buttonMerge;

  void GenerateEquipmentList();
  /// Null when it has no tile.
  EquipmentInventoryItem* GetItem(const OwnedItem& item) const;

 private:
  void OnStart() override;

  DESCRIBE(EquipmentInventory, Component, equipmentItemStruct, noticeEquipmentEmpty, moreInfo, buttonMerge)
};

}  // namespace tf
