#pragma once

#include "play/bosses/boss_attack.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// Marks the ground under the boss, then bursts a ring of ice out of it.
class Boss8_IceSpike : public StrikeAttack, public IObjectDestroyed {
 public:
  Template bulletSource;
  Template warningObj;

  Boss8_IceSpike() : StrikeAttack({3}, {.track = 2, .mix = 0}) {}

  float Action() override;
  void OnObjectDestroyed() override { warning.Hide(); }

 private:
  void OnAttack() override;

  Warning warning;

  DESCRIBE(Boss8_IceSpike, StrikeAttack, bulletSource, warningObj)
};

/// A ring that grows in five pulses, each of which hurts all that it reaches. Its template must turn it off.
class IceSpike_Boss8 : public DamageArea {
 public:
  void Fire() { Run(IEAction()); }

 private:
  Routine IEAction();

  DESCRIBE(IceSpike_Boss8, DamageArea)
};

}  // namespace tf
