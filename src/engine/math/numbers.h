#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tf {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;

/// Cuts towards zero. Values beyond the range saturate, and NaN gives 0.
constexpr int ToInt(double value) {
  if (value != value) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// For sums with a saved number, which may be anything.
constexpr int SaturatedSum(int a, int b) { return ToInt(static_cast<double>(a) + b); }

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// A container's size as the signed number that rules count in.
constexpr int Count(const auto& container) { return static_cast<int>(std::size(container)); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// Blends numbers, vectors or colours; `t` is held to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Steps towards `to` without passing it.
inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(1.0F, to - from) * step;
}

/// The shorter turn from one angle to another, in [-180, 180] degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0F); }

/// Blends two rotations (degrees) by the shorter arc, as a normalised blend of their half-angles.
inline float BlendRotation(float from, float to, float t) {
  const float half = DeltaAngle(from, to) * kDegToRad / 2;
  t = Clamp01(t);
  const float turn = 2 * std::atan2(t * std::sin(half), 1 - t + t * std::cos(half));
  return DeltaAngle(0, from + turn * kRadToDeg);
}

}  // namespace tf
