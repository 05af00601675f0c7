#pragma once

#include "core/catalogue/general_upgrade_database.h"
#include "core/widgets/image_parts.h"
#include "engine/content/record.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/item_state.h"
#include "menu/upgrades/upgrade_price.h"

namespace tf {

/// A node of the upgrade tree: one kind of upgrade at one level.
class UpgradeNode : public Component {
 public:
  Optional<RecordRef<GeneralUpgradeDatabase>> database;
  Ref<Image> icon;
  /// Greyed until it is owned.
  std::vector<Ref<ImageMaterial>> icons;
  Ref<Text> shortDescribeText;
  Ref<SceneObject> ownObj;
  Ref<SceneObject> highLightObj;

  int level() const;
  ItemState GetState() const { return state; }
  UpgradePrice Price() const { return {*database, level()}; }

  /// Records the purchase.
  virtual void LevelUp() = 0;

 protected:
  void Show(ItemState value);

 private:
  ItemState state = ItemState::locked;

  DESCRIBE(UpgradeNode, Component, database, icon, icons, shortDescribeText, ownObj, highLightObj)
};

/// One of the three nodes of a level of the general track.
class ItemGeneralUpgradeElement : public UpgradeNode {
 public:
  Ref<SceneObject> partical;

  void Setup(ItemState value);
  void Select();
  void LevelUp() override;

  std::string Validate() const override { return database ? "" : "a general node needs a database"; }

  DESCRIBE(ItemGeneralUpgradeElement, UpgradeNode, partical, Select)
};

/// The node of the special track beside a level. Without a database it hides.
class SpecialUpgradeElement : public UpgradeNode {
 public:
  void Setup();
  void Select();
  void LevelUp() override;

 private:
  void OnStart() override;

  DESCRIBE(SpecialUpgradeElement, UpgradeNode, Select)
};

/// A level of the tree. The track's two bars come before the first among its siblings.
class GeneralUpgradeElement : public Component {
 public:
  static constexpr int kNodeCount = 3;

  Ref<Text> levelText;
  Ref<ImageMaterial> levelBg;
  Ref<Image> progress;
  std::array<Ref<ItemGeneralUpgradeElement>, kNodeCount> items;

  int level() const { return Object().SiblingIndex() - 1; }

  void Setup();
  bool EnoughPriceToUpgradeItem(int node) const;

 private:
  void OnStart() override;

  DESCRIBE(GeneralUpgradeElement, Component, levelText, levelBg, progress, items)
};

}  // namespace tf
