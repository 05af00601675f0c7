#pragma once

#include "play/bosses/boss_attack.h"
#include "play/bosses/boss_trail.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// Lights, one after another, the fire balls that are the children of `parentBallFire`.
class Boss12_SpawnBallFire : public StrikeAttack, public IObjectDestroyed {
 public:
  Ref<SceneObject> parentBallFire;

  Boss12_SpawnBallFire() : StrikeAttack({3}, {.mix = 0}) {}

  void OnObjectDestroyed() override;

 private:
  void OnAttack() override { Run(IERelease()); }
  Routine IERelease();

  DESCRIBE(Boss12_SpawnBallFire, StrikeAttack, parentBallFire)
};

/// A fire ball that its holder carries. It bursts on the first target, and is harmless until it has been given a hit.
class Bullet_Boss12 : public Projectile {
 public:
  Optional<Template> explosiveSource;

  void DestroyBullet();
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnStruck(Collider& /*target*/) override { DestroyBullet(); }

  DESCRIBE(Bullet_Boss12, Projectile, explosiveSource)
};

/// Turns its object, so that its children circle it.
class Circle_BallFire_Boss12 : public Component {
 public:
  float degreesPerSecond = 100;

 private:
  void OnUpdate() override;

  DESCRIBE(Circle_BallFire_Boss12, Component, degreesPerSecond)
};

/// A trail of fire, under the boss damage rule.
class Boss12_SpawnFire : public BossTrail {
 public:
  Template fireSource;

 private:
  const Template& patchSource() const override { return fireSource; }
  Damager damager() override { return {BossDamagerCaculate::GetValue(damage), this}; }

  DESCRIBE(Boss12_SpawnFire, BossTrail, fireSource)
};

}  // namespace tf
