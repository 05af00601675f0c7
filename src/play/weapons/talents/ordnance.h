#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// Rolls to its place, and goes off `timeLife` after it gets there, whoever is near.
class Mines : public DamageArea {
 public:
  Optional<Template> explosiveSource;
  /// Shown once it has arrived.
  Ref<SceneObject> body;
  float timeLife = 0;

  void Fire(Vec2 point);
  void Explosive();

 private:
  void Arm();

  DESCRIBE(Mines, DamageArea, explosiveSource, body)
};

/// Hurts what it flies through, and all within its range when it explodes.
class Warhead : public DamageArea, public IContactListener {
 public:
  Optional<Template> explosiveSource;

  void Explosive();
  void TakeDamage(SceneObject& target) const { Hit(target, damager); }
  void OnTriggerEnter(Collider& other) override;

  DESCRIBE(Warhead, DamageArea, explosiveSource)
};

/// Hovers for a second, flies for `timeLife` and ends in a vast blast. It is drawn facing +x.
class Rocket : public Warhead {
 public:
  Ref<SceneObject> shadow;
  float timeLife = 0;

  void Fire(Vec2 direction);
  float range() const override;

 private:
  Routine IEFire(Vec2 direction);

  DESCRIBE(Rocket, Warhead, shadow)
};

/// Flies to a point and explodes there.
class Missile : public Warhead {
 public:
  float rangeExplosive = 0;

  void Fire(Vec2 point);
  float range() const override { return rangeExplosive; }

  DESCRIBE(Missile, Warhead)
};

/// Flies an arc and leaves burning ground where it breaks.
class OilBottle : public Component {
 public:
  Template burnSource;
  float SpeedMove = 3;
  Damager damager;
  float Range = 0;
  float timeLife = 0;

  void Fire(Vec2 point);
  void Explosive();

  DESCRIBE(OilBottle, Component, burnSource, SpeedMove)
};

}  // namespace tf
