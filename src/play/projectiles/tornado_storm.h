#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// Sweeps everything in its way along with it.
class TornadoStorm : public StraightShot {
 public:
  void Fire(Vec2 point) { FlyPast(point, {this, &TornadoStorm::DestroyTornado}); }
  void DestroyTornado() { Vanish(); }

 private:
  void OnStruck(Collider& target) override;

  DESCRIBE(TornadoStorm, StraightShot)
};

}  // namespace tf
