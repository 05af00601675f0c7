/*
 * Takes a Burn from the pool, fills in its damage, targets, reach and life, and then starts it;
 * when the pool gives none, nothing happens.
 */
#include "play/enemies/spawning.h"

#include "play/projectiles/burn.h"

namespace tf {

void SpawnPoison(const Template& source, Vec2 position, const Damager& damager, float range, float timeLife,
                 std::optional<LayerMask> layerTarget) {
  auto* burn = PoolingManager::GetObjectPooled<Burn>(source, position);
  if (!burn) return;
  burn->damager = damager;
  burn->layerTarget = layerTarget.value_or(burn->layerTarget);
  burn->Range = range;
  burn->timeLife = timeLife;
  burn->Action();
}

}  // namespace tf
