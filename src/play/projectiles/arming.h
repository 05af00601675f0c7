#pragma once

#include "core/pools/pooling_manager.h"
#include "play/combat/damager.h"

namespace tf {

/// A pooled shot that knows what it deals and to whom, ready to be fired.
template <class Shot>
Shot* Arm(const Template& source, Vec2 position, const Damager& damager, LayerMask layerTarget) {
  auto* shot = PoolingManager::GetObjectPooled<Shot>(source, position);
  if (shot) {
    shot->damager = damager;
    shot->layerTarget = layerTarget;
  }
  return shot;
}

/// Arms a shot and fires it at a point.
template <class Shot>
void Shoot(const Template& source, Vec2 from, Vec2 at, const Damager& damager, LayerMask layerTarget) {
  if (auto* shot = Arm<Shot>(source, from, damager, layerTarget)) shot->Fire(at);
}

}  // namespace tf
