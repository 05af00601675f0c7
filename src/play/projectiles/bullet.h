#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A straight shot that pierces every target, and ends at a wall, at the end of its flight or when it is shot.
class PiercingShot : public StraightShot, public IDamageable {
 public:
  Optional<Template> explosiveSource;

  void Fire(Vec2 point);
  void TakeDamage(Damager /*damager*/) override { DestroyBullet(); }
  void DestroyBullet();

  DESCRIBE(PiercingShot, StraightShot, explosiveSource)
};

/// Shows its effect at each hit too. Walls stop it only while its mover's `useBlock` is on.
class Bullet : public PiercingShot {
 public:
  float force = 2;

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnStruck(Collider& target) override;

  DESCRIBE(Bullet, PiercingShot, force)
};

/// Freezes what it hits.
class BulletFreeze : public PiercingShot {
 public:
  float timeFreeze = 0;

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnStruck(Collider& target) override;

  DESCRIBE(BulletFreeze, PiercingShot)
};

/// Passes through targets and bursts on a wall.
class BulletAOE : public DamageArea, public IContactListener {
 public:
  Optional<Template> explosiveSource;

  void Fire(Vec2 point);
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnWake() override { pointerMovement = Get<PointerMovement>(); }

  Ref<PointerMovement> pointerMovement;

  DESCRIBE(BulletAOE, DamageArea, explosiveSource)
};

}  // namespace tf
