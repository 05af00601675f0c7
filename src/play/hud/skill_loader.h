#pragma once

#include "engine/ui/text.h"
#include "play/hud/skill_button.h"

namespace tf {

/// The button of the hero's skill or of the drone's. It does nothing until its owner has set it up.
class SkillLoader : public SkillButton {
 public:
  Ref<Text> quantityText;
  Ref<SceneObject> quantityObj;
  Ref<Image> icon;
  /// Shown while no charge is left.
  Ref<Image> iconGray;

  Callback<> onAction;
  /// Whether a press may act now.
  Callback<bool()> condition;

  void Setup(const Sprite& skillIcon, int max, float timeLoad);
  void Select();

 private:
  void ShowQuantity() override;

  DESCRIBE(SkillLoader, SkillButton, quantityText, quantityObj, icon, iconGray, Select)
};

/// Stands where the drone's button would be, and says how to get one.
class SkillDroneHint : public Component {
 public:
  void Select();

  DESCRIBE(SkillDroneHint, Component, Select)
};

}  // namespace tf
