#pragma once

#include "menu/equipment/owned_item_tile.h"

namespace tf {

/// A place for an equipped item. Its number in the save is its place among its siblings.
class EquipmentSlotItem : public OwnedItemTile {
 public:
  Ref<SceneObject> activeObj;

  int slot() const { return Object().SiblingIndex(); }
  bool busy() const { return static_cast<bool>(item()); }
  void Select() { OpenInfomation(); }

 private:
  void OnSetup() override { activeObj->SetActive(busy()); }

  DESCRIBE(EquipmentSlotItem, OwnedItemTile, activeObj, Select)
};

/// The panel of the slots beneath it.
class EquipmentSlotPreview : public Component {
 public:
  static inline Ref<EquipmentSlotPreview> Instance;

  void Setup();
  /// The first free slot, or GameDatas::kNoSlot.
  int FindSlot() const;

 private:
  void OnWake() override;
  void OnStart() override;

  std::vector<EquipmentSlotItem*> slots;

  DESCRIBE(EquipmentSlotPreview, Component)
};

}  // namespace tf
