#pragma once

#include "play/combat/combat_interfaces.h"

namespace tf {

/// A protection that is granted in periods. They stack, so it holds until the last one or the fighter's life ends.
class TimedProtection : public Component, public IObjectDestroyed {
 public:
  /// Shown while it holds.
  Optional<Ref<SceneObject>> shieldObj;

  void OnObjectDestroyed() override;

 protected:
  /// It holds from this very call on.
  void Grant(float time) { Run(IEPeriod(time)); }
  bool Holds() const { return count > 0; }
  /// A period has begun or ended.
  virtual void OnCountChanged() {}

 private:
  Routine IEPeriod(float time);
  void SetCount(int value);

  int count = 0;

  DESCRIBE(TimedProtection, Component, shieldObj)
};

/// While it holds, the fighter's intake ignores every hit.
class Base_Shield : public TimedProtection {
 public:
  void Shield(float time) { Grant(time); }
  bool IsShield() const { return Holds(); }

  DESCRIBE(Base_Shield, TimedProtection)
};

}  // namespace tf
