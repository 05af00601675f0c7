#pragma once

#include "play/combat/combat_interfaces.h"

namespace tf {

/// Hurts what its object's collider overlaps, tick after tick. A solid collider is hit twice a tick, a trigger once.
class Hero_AttackCollision : public Component, public IObjectInit {
 public:
  LayerMask layerTarget;
  float damage = 0;
  float timeAttack = 0.1F;

  Damager damager() { return {damage, this}; }
  void OnObjectInited() override { t = 0; }

 private:
  void OnUpdate() override;

  float t = 0;

  DESCRIBE(Hero_AttackCollision, Component, layerTarget, damage, timeAttack)
};

}  // namespace tf
