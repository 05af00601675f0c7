#pragma once

#include "engine/animation/skeleton.h"
#include "play/heroes/hero_skill.h"

namespace tf {

/// Spins the gun up and fires a burst, each shot of which hits everything in a cone ahead of the muzzle.
class Woodie_Skill : public Hero_Skill {
 public:
  std::string stateUp = "up";
  std::string stateSkill = "skill";
  Ref<Skeleton> skeletonAnimation;
  Ref<SceneObject> posAttack;
  /// Has a Collider_FindTarget on it or beneath it.
  Template skillSource;
  LayerMask layerTarget;

 private:
  void Perform() override { Restart(IEAction()); }
  Routine IEAction();
  void Fire();

  DESCRIBE(Woodie_Skill, Hero_Skill, stateUp, stateSkill, skeletonAnimation, posAttack, skillSource, layerTarget)
};

}  // namespace tf
