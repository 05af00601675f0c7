#pragma once

#include "engine/scene/component.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// A boss's gift. Any hit opens the talent wheel and shields the hero for a moment after it.
class TalentSpinBox : public Component, public IDamageable {
 public:
  void TakeDamage(Damager /*damager*/) override { Pick(); }
  void Pick();

  DESCRIBE(TalentSpinBox, Component)
};

}  // namespace tf
