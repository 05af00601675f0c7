#pragma once

#include <span>

#include "engine/math/vector.h"

namespace tf::GameExtension {

/// The point that far along a line of points, held to its two ends. An empty line gives the origin.
inline Vec2 GetPositionAtDistance(std::span<const Vec2> points, float distance) {
  if (points.empty()) return {};
  if (distance <= 0) return points.front();
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = Distance(points[i - 1], points[i]);
    if (distance <= length) return MoveTowards(points[i - 1], points[i], distance);
    distance -= length;
  }
  return points.back();
}

}  // namespace tf::GameExtension
