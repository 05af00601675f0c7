#pragma once

#include <functional>

#include "engine/math/random.h"
#include "engine/routines/routine.h"

namespace tf {

/// Calls `launch(i)` for each i below `count()`, which is asked anew each time, with `gap` game seconds between.
inline Routine Burst(float gap, std::function<int()> count, std::function<void(int)> launch) {
  for (int i = 0; i < count(); ++i) {
    launch(i);
    co_await Seconds(gap);
  }
}

/// In whole degrees.
inline int RandomDegrees() { return Random::Range(0, 360); }
inline Vec2 RandomHeading() { return Direction(static_cast<float>(RandomDegrees())); }

/// The angle of one of `count` things spread round a circle, cut to whole degrees.
inline int ShareOfCircle(int index, int count) { return index * 360 / count; }

}  // namespace tf
