#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A straight shot that shoves what it passes through. It ends in one blast: at a wall, with its flight, or when shot.
class BulletSnow : public DamageArea, public IContactListener, public IDamageable {
 public:
  Optional<Template> explosiveSource;

  float range() const override;
  virtual void Fire(Vec2 point);
  void DestroyBullet();
  void TakeDamage(Damager /*damager*/) override { DestroyBullet(); }
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual void OnStruck() {}
  virtual void OnBlocked() { DestroyBullet(); }

 private:
  void OnWake() override { pointerMovement = Get<PointerMovement>(); }

  Ref<PointerMovement> pointerMovement;
  bool ended = false;

  DESCRIBE(BulletSnow, DamageArea, explosiveSource)
};

/// A big snowball that the first target stops. At a wall, or after a short flight, it breaks into eight small ones.
class BulletSnow_Boss8 : public BulletSnow {
 public:
  Template miniBallSource;

  void Fire(Vec2 point) override;
  /// Without a blast of its own.
  void BreakBall();

 private:
  void OnStruck() override { DestroyBullet(); }
  void OnBlocked() override;
  Routine IEBreakLater();
  void FireBall();

  DESCRIBE(BulletSnow_Boss8, BulletSnow, miniBallSource)
};

}  // namespace tf
