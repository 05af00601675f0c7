#pragma once

#include "play/hud/skill_button.h"
#include "play/run/skill_active_manager.h"

namespace tf {

/// The button of a skill that later stages unlock. It holds one charge.
class ActiveSkill : public SkillButton {
 public:
  /// It works in the stages above this one, and in the other modes once this stage has been passed.
  int StageOpen = 0;
  tf::SkillActiveType SkillActiveType = tf::SkillActiveType::AirBomb;
  float timeLoad = 0;
  /// Shown while it is locked or spent.
  Ref<SceneObject> GrayIcon;
  Ref<SceneObject> lockIcon;

  void Select();

 private:
  void OnStart() override;
  void ShowQuantity() override { GrayIcon->SetActive(Quantity() == 0); }
  static void Coming(int stage);

  bool active = false;

  DESCRIBE(ActiveSkill, SkillButton, StageOpen, SkillActiveType, timeLoad, GrayIcon, lockIcon, Select)
};

}  // namespace tf
