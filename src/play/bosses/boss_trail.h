#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "play/combat/damager.h"

namespace tf {

/// Leaves lasting, hurtful ground wherever the boss goes, and renews the patch that it stays on.
class BossTrail : public Component {
 public:
  LayerMask layerTarget;
  float damage = 0;

 private:
  /// Carries a Burn.
  virtual const Template& patchSource() const = 0;
  virtual Damager damager() { return {damage, this}; }

  void OnUpdate() override;

  /// The place and the age of the last patch.
  Vec2 pointCurrent{0, 0};
  float t = 0;

  DESCRIBE(BossTrail, Component, layerTarget, damage)
};

}  // namespace tf
