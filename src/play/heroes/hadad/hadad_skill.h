#pragma once

#include "engine/animation/skeleton.h"
#include "play/heroes/hero_skill.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// A cloud that drifts after the hero and strikes an enemy beneath it twenty times a second, until its time is up.
class CloundThunder_Hadad_Skill : public DamageArea {
 public:
  Template lightningSource;
  Vec2 offset{1, -1};
  float timeSkill = 0;

  void SetFollow(SceneObject& target) { targetFollow = &target; }
  void Fire() { Run(IEFire()); }
  float range() const override;

 private:
  void OnLateUpdate() override;
  Routine IEFire();
  void Strike(SceneObject& victim);

  Ref<SceneObject> targetFollow;

  DESCRIBE(CloundThunder_Hadad_Skill, DamageArea, lightningSource, offset)
};

/// Calls up the thunder cloud, at the event of its animation.
class Hadad_Skill : public Hero_Skill {
 public:
  std::string stateSkill = "skill";
  Ref<Skeleton> skeletonAnimation;
  Template thunderCloundSource;
  LayerMask layerTarget;

 private:
  void OnWake() override;
  void Perform() override { Restart(IEAction()); }
  Routine IEAction();
  void CallCloud();

  DESCRIBE(Hadad_Skill, Hero_Skill, stateSkill, skeletonAnimation, thunderCloundSource, layerTarget)
};

}  // namespace tf
