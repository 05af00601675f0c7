#pragma once

#include "engine/animation/animator.h"
#include "play/bosses/general/aiming_action.h"
#include "play/bosses/general/laser_reflection.h"
#include "play/projectiles/laser.h"

namespace tf {

/// Aims, then shows a set of fixed beams for three seconds.
class Boss_Laser : public GunAction, public IObjectDestroyed {
 public:
  std::vector<Ref<Laser>> lasers;
  /// Holds the beams.
  Ref<SceneObject> laserObj;
  float damage = 1000;

  float Action() override;
  void OnObjectDestroyed() override;

 private:
  void OnWake() override;

  Routine IEFire();

  DESCRIBE(Boss_Laser, GunAction, lasers, laserObj, damage)
};

/// Hints at a fan of bouncing beams, and fires them at the event "fire" of its animator's state "attack".
class Boss_LaserReflection : public AimingAction, public IObjectDestroyed {
 public:
  Ref<Animator> anim;
  /// Its +x axis is the middle of the fan.
  Ref<SceneObject> posAttack;
  std::vector<Ref<LaserReflection>> lasers;
  float damage = 0;

  Boss_LaserReflection() : AimingAction(/*turnRate=*/2) {}

  float Action() override;
  void OnObjectDestroyed() override { lookAtPlayer = false; }

 private:
  SceneObject& aimedPart() const override { return *posAttack; }
  void OnStart() override;

  Routine IEPrepare();
  void Fire();

  DESCRIBE(Boss_LaserReflection, AimingAction, anim, posAttack, lasers, damage)
};

/// Marks five lines across the hero's half of the arena. At the event "attack" of its animator's state "attack" they
/// turn into lightning for ten seconds.
class Boss_Lightning : public Component, public IBossAction, public IObjectDestroyed {
 public:
  Ref<Animator> anim;
  Template lightningSource;
  Template hintSource;
  float damage = 0;

  float Action() override;
  void OnObjectDestroyed() override;

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  void OnWake() override;

  void Hint();
  Routine IEStrike();
  /// A pooled copy stretched along each line.
  Objects LayOut(const Template& source) const;

  std::vector<std::pair<Vec2, Vec2>> points;
  Objects hintObjs;
  /// One entry for each strike that is live, the oldest first.
  std::vector<Objects> lightningObjs;

  DESCRIBE(Boss_Lightning, Component, anim, lightningSource, hintSource, damage)
};

}  // namespace tf
