#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// Hurts all within `Range` at a steady beat and draws them in, bosses apart, until its Effect turns it off.
/// It is drawn with radius 1.
class BlackHole : public DamageArea {
 public:
  float timeLife = 0;
  float timeImpact = 1;

  void Action(Vec2 point);
  /// Restarts the pulses.
  void Absorb();
  void SetDuration(float time) const;

 private:
  Routine IEPulse();
  Routine IEPull();

  std::vector<Ref<SceneObject>> caught;

  DESCRIBE(BlackHole, DamageArea)
};

}  // namespace tf
