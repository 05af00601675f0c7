#pragma once

#include <functional>

#include "engine/math/random.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

namespace tf {

/// Calls `launch(i)` for each i below `count()`, which is asked anew each time, with `gap` game seconds between.
inline Routine Burst(float gap, std::function<int()> count, std::function<void(int)> launch) {
  for (int i = 0; i < count(); ++i) {
    launch(i);
    co_await Seconds(gap);
  }
}

/// Calls `fire(i, position)` for each of the first `count` targets, ten a second. Each is fired at where it is by then,
/// even if it has died meanwhile.
inline Routine FireInTurn(std::vector<SceneObject*> found, int count, std::function<void(int, Vec2)> fire) {
  constexpr float kGap = 0.1F;
  const std::vector<Ref<SceneObject>> targets(found.begin(), found.begin() + std::clamp(count, 0, Count(found)));
  for (int i = 0; i < Count(targets); ++i) {
    if (targets[i]) fire(i, targets[i]->Position());
    co_await Seconds(kGap);
  }
}

/// In whole degrees.
inline int RandomDegrees() { return Random::Range(0, 360); }
inline Vec2 RandomHeading() { return Direction(static_cast<float>(RandomDegrees())); }

/// The angle of one of `count` things spread round a circle, cut to whole degrees.
inline int ShareOfCircle(int index, int count) { return count > 0 ? index * 360 / count : 0; }

}  // namespace tf
