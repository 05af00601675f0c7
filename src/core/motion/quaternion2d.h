#pragma once

#include "engine/math/vector.h"

namespace tf {

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

/// Rotations in the plane, as degrees anticlockwise.
namespace Quaternion2D {

/// The turn from one direction to another, in (-180, 180]; none when either has no length.
inline float FromToRotation(Vec2 fromDirection, Vec2 toDirection) {
  const Vec2 from = Normalized(fromDirection);
  const Vec2 to = Normalized(toDirection);
  if (from == Vec2() || to == Vec2()) return 0;
  const float cross = from.x * to.y - from.y * to.x;
  const float angle = std::atan2(std::abs(cross), glm::dot(from, to)) * kRadToDeg;
  return cross >= 0 ? angle : -angle;
}

/// Turns by the shorter arc without passing `to`.
inline float RotateTowards(float from, float to, float maxDegreesDelta) {
  const float turn = DeltaAngle(from, to);
  return std::abs(turn) <= maxDegreesDelta ? to : from + std::copysign(1.0F, turn) * maxDegreesDelta;
}

}  // namespace Quaternion2D
}  // namespace tf
