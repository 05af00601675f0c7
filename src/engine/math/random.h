#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/vector.h"

namespace tf {

enum class RandomUse { rules, cosmetic };

/// A seeded stream of chance that gives the same numbers on every machine.
template <RandomUse kUse>
class RandomStream {
 public:
  static void Seed(uint32_t seed);

  /// Excludes `max`. An empty range gives `min`.
  static int Range(int min, int max);
  /// Includes `max`.
  static float Range(float min, float max);

  static float Value() { return Range(0.0F, 1.0F); }
  static float Angle() { return Range(0.0F, 360.0F); }
  static Vec2 InsideUnitCircle() {
    const Vec2 direction = Direction(Angle());
    return direction * std::sqrt(Value());
  }

  /// One element of a list that is not empty.
  static const auto& Pick(const auto& list) { return list[Range(0, Count(list))]; }

  static void Shuffle(auto& list) {
    for (int i = Count(list) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }
};

/// For everything that decides a run or a reward.
using Random = RandomStream<RandomUse::rules>;
/// For what is only seen or heard, so that drawing never changes a run.
using CosmeticRandom = RandomStream<RandomUse::cosmetic>;

}  // namespace tf
