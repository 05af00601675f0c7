#pragma once

#include "play/combat/base_data.h"
#include "play/combat/base_shield.h"

namespace tf {

/// A fighter's intake. It needs a Base_Data and a Base_Shield on its object, and ignores hits while the fighter is
/// shielded or knocked down.
class Base_TakeDamage : public Component, public IDamageable {
 public:
  /// Raised by every hit that is not ignored, a dodged one too.
  Event<> onHitted;
  /// Raised once a life, by the hit that takes the last hit point.
  Event<> onKnockedDown;

  void TakeDamage(Damager damager) override;
  /// Knocks it down whatever shields it.
  void KnockedDown();

 protected:
  void OnWake() override;

  Ref<Base_Data> data;
  Ref<Base_Shield> shield;

 private:
  void ShowHit(const Damager& damager);

  DESCRIBE(Base_TakeDamage, Component)
};

}  // namespace tf
