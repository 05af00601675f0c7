#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace tf {

namespace Bezier {

/// A point of a spline with its two handles.
struct Node {
  Vec2 point;
  Vec2 left;
  Vec2 right;
};

/// Samples the curve at t = 0, `jump`, 2 x `jump`... below 1, so the end itself is not among them.
/// Empty for fewer than two control points or a `jump` that is not positive.
std::vector<Vec2> GetBezier(std::span<const Vec2> listPoint, float jump);

float Combination(int a, int b);
float Factorial(int a);

}  // namespace Bezier

}  // namespace tf
