#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A circling blade that knocks what it meets away from the hero.
class OrbitBlade : public Projectile {
 public:
  Optional<Template> hitSource;
  float Force = kShotForce;

 private:
  void OnStruck(Collider& target) override;

  DESCRIBE(OrbitBlade, Projectile, hitSource, Force)
};

class Saw : public OrbitBlade {
 public:
  Ref<SceneObject> normalObj;
  Ref<SceneObject> superObj;

  void SetState(bool super) const;

  DESCRIBE(Saw, OrbitBlade, normalObj, superObj)
};

class Axe : public OrbitBlade {
  DESCRIBE(Axe, OrbitBlade)
};

/// A circling beam, which only hurts.
class LaserVortex : public Projectile {
  DESCRIBE(LaserVortex, Projectile)
};

}  // namespace tf
