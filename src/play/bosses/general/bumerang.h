#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// The part of a boomerang that hurts: once for each entry, without ending the flight.
class BumerangHitter : public Projectile {
  DESCRIBE(BumerangHitter, Projectile)
};

/// A spinning blade that flies straight until a wall or a shot stops it. Its own collider hurts nothing.
class Bumerang : public StraightShot, public IDamageable {
 public:
  Ref<BumerangHitter> hitter;

  void Fire(Vec2 point);
  void TakeDamage(Damager /*damager*/) override { Vanish(); }
  void OnTriggerEnter(Collider& other) override;

  DESCRIBE(Bumerang, StraightShot, hitter)
};

}  // namespace tf
