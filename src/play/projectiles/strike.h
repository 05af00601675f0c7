#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// One blow on all within `Range` of a point, whose picture, drawn with radius 2, stays for two seconds.
class PointerStrike : public DamageArea {
 public:
  virtual void Fire(Vec2 point);

  DESCRIBE(PointerStrike, DamageArea)
};

class PointerFiden : public PointerStrike {
  DESCRIBE(PointerFiden, PointerStrike)
};

class PointerLightning : public PointerStrike {
 public:
  void Fire(Vec2 point) override;

  DESCRIBE(PointerLightning, PointerStrike)
};

/// Spikes that come up a moment after they are placed and hurt once, within twice their `Range`.
class GroundSpikes : public DamageArea {
 public:
  GroundSpikes() { Range = 1; }

  void Fire();
  float range() const override { return cacheRange; }

 private:
  Routine IEAttack();

  float cacheRange = 0;

  DESCRIBE(GroundSpikes, DamageArea)
};

}  // namespace tf
