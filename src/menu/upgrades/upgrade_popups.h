#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "menu/upgrades/upgrade_nodes.h"

namespace tf {

/// Describes a node of the tree from just above or below it, and sells it if it is the next.
class UpgradePopup : public Component {
 public:
  Ref<SceneObject> body;
  Ref<Text> describeText;
  Ref<Text> priceUpgrade;
  Ref<SceneObject> buttonUpgrade;
  Ref<SceneObject> lockedObj;
  Ref<SceneObject> grayObject;

  void Setup(UpgradeNode& node);
  void Upgrade();

 protected:
  /// How far to the right of its node the panel lies, in world units.
  explicit UpgradePopup(float shift) : shift(shift) {}

 private:
  void OnPaid();

  float shift;
  Ref<UpgradeNode> item;
  bool canUpgrade = false;

  DESCRIBE(UpgradePopup, Component, body, describeText, priceUpgrade, buttonUpgrade, lockedObj, grayObject, Upgrade)
};

class GeneralUpgradePopup : public UpgradePopup {
 public:
  GeneralUpgradePopup() : UpgradePopup(0) {}

  DESCRIBE(GeneralUpgradePopup, UpgradePopup)
};

class SpecialUpgradePopup : public UpgradePopup {
 public:
  SpecialUpgradePopup() : UpgradePopup(-1) {}

  DESCRIBE(SpecialUpgradePopup, UpgradePopup)
};

}  // namespace tf
