#pragma once

#include "play/bosses/boss_attack.h"

namespace tf {

/// Walks up to the hero and licks everything round `posCenterArea`.
class Boss3_Lick : public StrikeAttack {
 public:
  Ref<SceneObject> posCenterArea;

  Boss3_Lick() : StrikeAttack({5}, {.track = 2}) { turnRate = kSlowTurnRate; }

  Vec2 posCheck() const override { return posCenterArea->Position(); }
  float range() const override;

 private:
  Routine IEAction() override;
  void OnAttack() override;

  DESCRIBE(Boss3_Lick, StrikeAttack, posCenterArea)
};

}  // namespace tf
