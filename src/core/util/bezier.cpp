/*
 * Samples a Bezier curve of any degree by summing its control points under Bernstein weights.
 */
#include "core/util/bezier.h"

namespace tf {
namespace {

// Bounds a curve at ten thousand samples.
constexpr float kSmallestJump = 1e-4F;

Vec2 Sample(std::span<const Vec2> points, float t) {
  const int degree = Count(points) - 1;
  Vec2 sum;
  for (int i = 0; i <= degree; ++i) {
    // At t = 0 the first weight is 1, as pow(0, 0) is 1, so sampling starts on the first point.
    const auto weight = static_cast<float>(std::pow(1 - t, degree - i) * std::pow(t, i));
    sum += Bezier::Combination(degree, i) * weight * points[i];
  }
  return sum;
}

}  // namespace

std::vector<Vec2> Bezier::GetBezier(std::span<const Vec2> listPoint, float jump) {
  std::vector<Vec2> samples;
  if (listPoint.size() < 2 || !(jump > 0)) return samples;
  jump = std::max(jump, kSmallestJump);
  // Deriving t from the count keeps rounding errors from adding up.
  for (float t = 0; t < 1; t = static_cast<float>(samples.size()) * jump) samples.push_back(Sample(listPoint, t));
  return samples;
}

float Bezier::Combination(int a, int b) { return Factorial(a) / (Factorial(b) * Factorial(a - b)); }

// A float holds up to 34!, a 32-bit int only 12!.
float Bezier::Factorial(int a) {
  float product = 1;
  for (int factor = 2; factor <= a; ++factor) product *= static_cast<float>(factor);
  return product;
}

}  // namespace tf
