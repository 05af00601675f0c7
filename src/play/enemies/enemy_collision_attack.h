#pragma once

#include "engine/physics/collider.h"
#include "play/enemies/enemy_affect.h"

namespace tf {

/// Hurts whatever its collider touches, on a steady tick. A solid target is hit twice a tick.
class Enemy_CollisionAttack : public Component, public IObjectInit {
 public:
  /// Played on track 1 at a touch. Leave it empty where a skill uses that track.
  std::string stateAttack;
  LayerMask layerTarget;
  float damage = 0;
  float timeAttack = 0.1F;
  float ratioDamageWithStage = 0.2F;

  void OnObjectInited() override;
  Damager damager() { return {damageCurrent, this}; }
  std::vector<SceneObject*> FindTargets() const;

 private:
  void OnWake() override;
  void OnUpdate() override;

  void Caculate();

  Ref<Skeleton> skeletonAnimation;
  Ref<Enemy_Affect> affect;
  Ref<Collider> col;
  float damageCurrent = 0;
  float t = 0;

  DESCRIBE(Enemy_CollisionAttack, Component, stateAttack, layerTarget, damage, timeAttack, ratioDamageWithStage)
};

}  // namespace tf
