/*
 * A plain rectangle value kept as two corners, which nothing forces into order. Rectangles that
 * lie apart therefore give an Intersection whose max is below its min on some axis, and IsEmpty is
 * how a caller finds that out.
 */
#pragma once

#include "engine/math/vector.h"

namespace tf {

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5F; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    // Shared edges count: spans 0 to 1 and 1 to 2 overlap, yet their Intersection has no width and
    // IsEmpty holds for it.
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tf
