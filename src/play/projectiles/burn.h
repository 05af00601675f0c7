#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// Ground that hurts ten times a second for `timeLife`, and half a second more while its particles die down.
/// It is drawn one unit across.
class Burn : public DamageArea {
 public:
  float timeLife = 0;

  void Action();
  void Attack() { HitTargets(); }

 private:
  Routine IEAttack();

  DESCRIBE(Burn, DamageArea, timeLife)
};

}  // namespace tf
