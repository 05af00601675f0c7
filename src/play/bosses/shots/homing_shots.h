#pragma once

#include "core/motion/target_movement.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// Chases a target, hurting whatever it touches. It blows up on arrival, at a wall, after `timeLife` or when it is
/// shot.
class HomingShot : public Projectile, public IDamageable {
 public:
  Optional<Template> explosiveSource;
  float timeLife = 0;

  virtual void Fire(SceneObject* target);
  void DestroyBullet();
  void TakeDamage(Damager /*damager*/) override { DestroyBullet(); }
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnWake() override { targetMovement = Get<TargetMovement>(); }
  Routine IELife();

  Ref<TargetMovement> targetMovement;

  DESCRIBE(HomingShot, Projectile, explosiveSource, timeLife)
};

/// Shows its explosion at each hit too.
class BulletTarget : public HomingShot {
 private:
  void OnStruck(Collider& /*target*/) override { ShowEffect(explosiveSource, Position()); }

  DESCRIBE(BulletTarget, HomingShot)
};

/// Chases the run's hero, whatever it is fired at.
class BulletTarget_Boss6 : public HomingShot {
 public:
  void Fire(SceneObject* target) override;

  DESCRIBE(BulletTarget_Boss6, HomingShot)
};

/// Swells and rumbles for as long as its object is active.
class SnowBall_Boss9 : public Component {
 private:
  void OnEnable() override;
  Routine IEGrow();
  Routine IERumble();

  DESCRIBE(SnowBall_Boss9, Component)
};

}  // namespace tf
