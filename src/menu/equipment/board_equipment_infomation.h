#pragma once

#include "core/boards/board_interfaces.h"
#include "core/widgets/equipment_preview.h"
#include "menu/equipment/owned_item.h"

namespace tf {

/// Where an item is equipped, taken off and levelled.
class BoardEquipmentInfomation : public Component, public IBoard {
 public:
  static constexpr std::string_view kName = "BoardEquipmentInfomation";

  Ref<EquipmentPreview> tile;
  Ref<Text> nameText;
  Ref<Text> levelText;
  Ref<Text> describeText;
  Ref<Text> priceUpgradeText;
  Ref<SceneObject> buttonSelect;
  Ref<SceneObject> buttonRemove;
  Ref<SceneObject> buttonUpgrade;
  Ref<SceneObject> maxObj;

  void Setup(OwnedItem value);
  /// `showNext` adds what the next level gains.
  void SetDescribe(bool showNext);
  /// Equips it in the first free slot and closes, or says that there is none.
  void Select();
  void Remove();
  void Upgrade();
  void NoticeMaxLevel();

 private:
  void OnStart() override;
  void OnEquipmentChanged(const EquipmentKey& key);
  int priceUpgrade() const;

  OwnedItem item;

  DESCRIBE(BoardEquipmentInfomation, Component, tile, nameText, levelText, describeText, priceUpgradeText, buttonSelect,
           buttonRemove, buttonUpgrade, maxObj, Select, Remove, Upgrade, NoticeMaxLevel)
};

/// The name, the level cap and the bonuses of an item.
class PopupEquipmentInfo : public Component {
 public:
  Ref<Text> nameText;
  Ref<Text> describeText;

  void Setup(const EquipmentDatabase& database, const EquipmentProperty& property);

  DESCRIBE(PopupEquipmentInfo, Component, nameText, describeText)
};

}  // namespace tf
