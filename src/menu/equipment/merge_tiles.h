#pragma once

#include "menu/equipment/owned_item_tile.h"

namespace tf {

/// A slot of the merge board: the main item, the material or the result.
class EquipmentMergePreview : public OwnedItemTile {
 public:
  Ref<SceneObject> activeObj;

  bool busy() const { return static_cast<bool>(item()); }
  /// What the slot shows, which for the result is not what is saved.
  const EquipmentProperty& GetProperty() const { return property; }
  void SetProperty(const EquipmentProperty& value);
  bool IsMatch(const OwnedItem& other) const { return item() == other; }
  /// Whether it is of the same kind and rank.
  bool CanMerge(const OwnedItem& other) const;
  /// Has the board empty the slot.
  void Select();

 private:
  void OnSetup() override;

  EquipmentProperty property;

  DESCRIBE(EquipmentMergePreview, OwnedItemTile, activeObj, Select)
};

/// The argument of EventID::EquipmentMergeChanged.
struct MergeChoice {
  const EquipmentMergePreview* main = nullptr;
  const EquipmentMergePreview* material = nullptr;
};

/// An item in the merge board's list.
class EquipmentMergeItem : public OwnedItemTile {
 public:
  /// It is the main item or the material.
  Ref<SceneObject> selectObj;
  /// It does not go with the main item.
  Ref<SceneObject> lockObj;
  Ref<SceneObject> maxObj;

  bool activate() const { return !lockObj->IsActiveSelf(); }
  bool isMaxRank() const { return item().database->IsMaxRank(item().id); }
  void Select();
  void SetSelectState(bool value) { selectObj->SetActive(value); }

 private:
  void OnStart() override;
  void OnSetup() override;
  void OnMergeChanged(const MergeChoice& choice);

  DESCRIBE(EquipmentMergeItem, OwnedItemTile, selectObj, lockObj, maxObj, Select)
};

}  // namespace tf
