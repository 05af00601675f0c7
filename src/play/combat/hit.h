#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// Hands the hit to the target's intake. Gives false when it has none.
bool Hit(SceneObject& target, const Damager& damager);
void HitAll(std::span<SceneObject* const> targets, const Damager& damager);

/// Gives a force to the collider's body, if it has one.
void Push(const Collider& target, Vec2 force);

/// Sizes a hit effect, if there is one, to its victim's circle collider.
void ScaleToVictim(SceneObject* effect, const SceneObject& victim);

}  // namespace tf
