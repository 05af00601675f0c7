#pragma once

#include "engine/animation/animator.h"
#include "play/heroes/kanika/kanika_attack.h"

namespace tf {

/// Spins the skill's balls, whose beams deal a flat damage.
class RollBallLaserSkill : public RollBallLaser {
 public:
  /// Each has a Laser beneath it.
  std::vector<Ref<SceneObject>> ballsList;
  float damage = 2000;

 private:
  void OnWake() override;

  DESCRIBE(RollBallLaserSkill, RollBallLaser, ballsList, damage)
};

/// Brings out a wheel of beams, at the event of its animation.
class Kanika_Skill : public Hero_Skill {
 public:
  Ref<SceneObject> parentLaserSkill;
  /// What the wheel's beams hit.
  LayerMask layerTarget;
  /// Told by its parameter "isHide" to put the wheel away.
  Ref<Animator> animator;
  Ref<Skeleton> skeletonAnimation;
  std::string stateAction = "skill";

 private:
  void OnWake() override;
  void Perform() override { skeletonAnimation->PlayOnce(kAttackTrack, stateAction); }
  Routine IEAction();

  DESCRIBE(Kanika_Skill, Hero_Skill, parentLaserSkill, layerTarget, animator, skeletonAnimation, stateAction)
};

}  // namespace tf
