#pragma once

#include "play/bosses/boss_attack.h"

namespace tf {

/// Marks the hero's spot for a rocket at each event. The damage is the rocket's own.
class Boss6_Rocket : public StrikeAttack {
 public:
  Template warningSource;
  /// Shown at each launch. It must turn itself off.
  Ref<SceneObject> effSource;

  Boss6_Rocket() : StrikeAttack({5}) {}

 private:
  Routine IEAction() override;
  void OnAttack() override;

  DESCRIBE(Boss6_Rocket, StrikeAttack, warningSource, effSource)
};

}  // namespace tf
