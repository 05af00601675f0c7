#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"

namespace tf {

/// A collider's figure at one moment. Degenerate figures (no area, repeated points) are fine.
struct Shape {
  enum class Kind { circle, polygon, chain };

  Kind kind = Kind::circle;
  Vec2 centre;
  float radius = 0;
  /// A convex polygon's corners, or the joints of an open chain of two-sided edges.
  std::vector<Vec2> points;

  static Shape Circle(Vec2 centre, float radius) { return {Kind::circle, centre, radius}; }

  Rect Bounds() const;
  /// Whether the two come closer than `margin`.
  bool Overlaps(const Shape& other, float margin = 0) const;

  struct Crossing {
    float fraction;
    Vec2 normal;
  };
  /// Where a line first crosses the outline. A line that starts inside a circle leaves it unnoticed.
  std::optional<Crossing> Cross(Vec2 from, Vec2 to) const;

  friend bool operator==(const Shape&, const Shape&) = default;
};

}  // namespace tf
