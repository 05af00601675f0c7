#pragma once

#include "core/motion/path_movement.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// A missile that flies an arc, touching nothing, and explodes at its end.
class BulletCurve : public DamageArea {
 public:
  Optional<Template> explosiveSource;
  float speed = 10;
  /// Twice the widest swing to the left of the straight way.
  float curve = 0;

  void Fire(Vec2 point);
  void Explosive();
  /// The explosion without its damage.
  void DestroyObj() { VanishIn(explosiveSource); }

 protected:
  void OnWake() override;

  Ref<PathMovement> pathMovement;

  DESCRIBE(BulletCurve, DamageArea, explosiveSource, speed)
};

}  // namespace tf
