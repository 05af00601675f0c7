#pragma once

#include "engine/math/vector.h"

namespace tf {

/// Maps one plane into another: where its two axes and its origin land.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  /// Scales, turns, mirrors left for right, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}, bool mirror = false) {
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    const Vec2 flip(mirror ? -1 : 1, 1);
    return {axis * flip * scale.x, Vec2(-axis.y, axis.x) * flip * scale.y, position};
  }

  Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 Point(Vec2 point) const { return origin + Vector(point); }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// A map with a zero scale has no inverse; this one then sends everything to the origin.
  Affine Inverse() const {
    const float k = std::isnormal(Determinant()) ? 1 / Determinant() : 0;
    Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// Applies `inner` first.
  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Vector(inner.x), outer.Vector(inner.y), outer.Point(inner.origin)};
  }
};

}  // namespace tf
