#pragma once

#include "engine/math/vector.h"

namespace tf {

/// Near enough, for a mover whose goal may itself be moving.
inline bool HasArrived(Vec2 position, Vec2 goal) {
  constexpr float kArrivalDistance = 0.1F;
  return Distance(position, goal) <= kArrivalDistance;
}

}  // namespace tf
