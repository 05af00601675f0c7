#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A spinning saw that flies out to a point and returns to its thrower.
class SawBumerang : public Projectile {
 public:
  Optional<Template> hitSource;
  /// The part that spins.
  Ref<SceneObject> root;
  float degreesPerSecond = 500;

  void Fire(SceneObject& thrower, Vec2 point);

 private:
  void OnUpdate() override;
  void OnStruck(Collider& target) override;

  DESCRIBE(SawBumerang, Projectile, hitSource, root, degreesPerSecond)
};

}  // namespace tf
