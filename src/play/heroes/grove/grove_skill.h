#pragma once

#include "engine/animation/skeleton.h"
#include "play/heroes/hero_skill.h"
#include "play/heroes/hero_take_damage.h"

namespace tf {

/// While it is active, hits whatever its Collider_FindTarget finds ten times a second.
class ThornVines : public Component {
 public:
  LayerMask layerTargets;
  Damager damager;

 private:
  void OnEnable() override { Run(IEAction()); }
  Routine IEAction();

  DESCRIBE(ThornVines, Component, layerTargets)
};

/// Wraps Grove in vines, at the event of its animation.
class Grove_Skill : public Hero_Skill {
 public:
  Ref<Skeleton> skeletonAnimation;
  std::string stateAction = "skill";
  Ref<SceneObject> thornVineObj;
  /// What the vines hit.
  LayerMask layerTarget;

  Damager damager() override { return Hero_Skill::damager().Scaled(data->StatsAs<GroveData>().ratioDamge); }

 private:
  void OnWake() override;
  void Perform() override;
  void SetIsSkilling(bool value) override;
  Routine IEAction();

  DESCRIBE(Grove_Skill, Hero_Skill, skeletonAnimation, stateAction, thornVineObj, layerTarget)
};

class Grove_TakeDamage : public SkillGuardedTakeDamage {
  DESCRIBE(Grove_TakeDamage, SkillGuardedTakeDamage)
};

}  // namespace tf
