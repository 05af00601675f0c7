#pragma once

#include "play/combat/combat_interfaces.h"

namespace tf {

/// A timed shield. Periods stack, so it holds until the last one ends.
class Base_Shield : public Component, public IObjectDestroyed {
 public:
  /// Shown while the shield holds.
  Optional<Ref<SceneObject>> shieldObj;

  /// Holds from this very call on.
  void Shield(float time) { Run(IEShield(time)); }
  bool IsShield() const { return count > 0; }
  void OnObjectDestroyed() override;

 private:
  Routine IEShield(float time);
  void SetCount(int value);

  int count = 0;

  DESCRIBE(Base_Shield, Component, shieldObj)
};

}  // namespace tf
