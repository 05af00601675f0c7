#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/math/numbers.h"

namespace tf {

/// +x is right and +y is up. Angles are degrees, anticlockwise from +x.
using Vec2 = glm::vec2;

/// Points closer than this coincide.
constexpr float kTinyDistance = 1e-5F;

inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
  const float length = Length(vector);
  return length > kTinyDistance ? vector / length : Vec2();
}

inline Vec2 Direction(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
inline float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) * kRadToDeg; }

inline Vec2 Rotated(Vec2 vector, float degrees) {
  const Vec2 axis = Direction(degrees);
  return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x};
}

/// Steps towards `to` and lands on it exactly. A negative step moves away.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  return distance == 0 || distance <= step ? to : from + (to - from) / distance * step;
}

}  // namespace tf
