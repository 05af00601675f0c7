#pragma once

#include <vector>

#include "engine/math/numbers.h"

namespace tf {

/// Blends through evenly spaced `steps` as `t` runs from 0 to 1. With no steps it gives `otherwise`.
template <class T>
T Ramp(const std::vector<T>& steps, float t, const T& otherwise) {
  if (steps.empty()) return otherwise;
  const float place = Clamp01(t) * static_cast<float>(steps.size() - 1);
  const int before = ToInt(place);
  return Lerp(steps[before], steps[std::min(before + 1, Count(steps) - 1)], place - static_cast<float>(before));
}

}  // namespace tf
