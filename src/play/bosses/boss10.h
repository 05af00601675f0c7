#pragma once

#include <vector>
#include "play/bosses/boss_attack.h"

namespace tf {

/// Fires curving missiles from five muzzles in turn, bending left and right by turns.
class Boss10_BulletCurve : public StrikeAttack {
 public:
  Template bulletSource;
  std::vector<Ref<SceneObject>> posAttacks;

  Boss10_BulletCurve() : StrikeAttack({3, 5}, {.mix = 0}) {}

 private:
  void OnAttack() override;

  int count = 0;

  DESCRIBE(Boss10_BulletCurve, StrikeAttack, bulletSource, posAttacks)
};

/// Rains meteor marks round the boss for `timeAction` seconds after each event.
class Boss10_CallRoket : public StrikeAttack {
 public:
  Template warningSource;
  float timeAction = 0;

  Boss10_CallRoket() : StrikeAttack({3, 5}, {.mix = 0}) {}

  /// Puts the mark at `position` + `offset`, for a meteor that lands on `position`.
  void CallRocket(Vec2 position, Vec2 offset = {});

 private:
  void OnAttack() override { Run(IETimedRain()); }
  Routine IETimedRain();
  Routine IERain();

  DESCRIBE(Boss10_CallRoket, StrikeAttack, warningSource, timeAction)
};

}  // namespace tf
