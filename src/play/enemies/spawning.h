#pragma once

#include "play/combat/combat_interfaces.h"
#include "play/projectiles/arming.h"

namespace tf {

/// Starts a pooled Burn. Without `layerTarget` it hurts what its template says.
void SpawnPoison(const Template& source, Vec2 position, const Damager& damager, float range, float timeLife,
                 std::optional<LayerMask> layerTarget = {});

}  // namespace tf
