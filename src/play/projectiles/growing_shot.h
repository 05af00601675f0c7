#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A piercing shot that starts at a fifth of its size and swells as it leaves.
class GrowingShot : public StraightShot {
 public:
  void OnNext(Vec2 point) const;

 protected:
  void OnWake() override;

  /// Flies `travel`, facing `facing`. It reaches `scale` after half of `growthLength`.
  void Launch(Vec2 travel, Vec2 facing, float growthLength, float scale);

 private:
  Vec2 root;
  float distance = 1;
  float fullScale = 1;

  DESCRIBE(GrowingShot, StraightShot)
};

/// A wave that any hit breaks.
class Slash : public GrowingShot, public IDamageable {
 public:
  float Range = 0;
  float size = 1;

  /// Travels `dir` times `Range`.
  void Fire(Vec2 dir);
  void TakeDamage(Damager /*damager*/) override { Vanish(); }

 private:
  void OnStruck(Collider& target) override { PushAhead(target, kShotForce); }

  DESCRIBE(Slash, GrowingShot)
};

/// Woodie's shot, which may leave a blast at every hit.
class BulletTriggerWoodie : public GrowingShot {
 public:
  /// Carries an ExplosiveWoodie.
  Template explosiveSource;
  /// The scale of the blast's picture.
  float rangeExplosive = 0;
  float ratioDamageExplosive = 0;

  /// Travels `dir`.
  void Fire(Vec2 dir);
  bool isHaveExplosive() const { return rangeExplosive > 0; }

 private:
  void OnStruck(Collider& target) override;
  void Blast() const;

  DESCRIBE(BulletTriggerWoodie, GrowingShot, explosiveSource)
};

/// Hurts within one unit, however large it is drawn, and is gone a second later.
class ExplosiveWoodie : public DamageArea {
 public:
  void Action() { Run(IEAction()); }
  float range() const override { return 1; }

 private:
  Routine IEAction();

  DESCRIBE(ExplosiveWoodie, DamageArea)
};

}  // namespace tf
