#pragma once

#include "core/motion/quaternion2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tf {

/// The skeleton tracks above the idle and run loops.
constexpr int kAttackTrack = 1;
constexpr int kOverTrack = 2;

/// A gun that has less than this still to turn may fire.
constexpr float kAimedWithinDegrees = 10;

/// One frame of turning a part's up axis onto a direction, at `rate` times the remaining turn a second.
/// Gives the degrees still to go.
inline float TurnUpTowards(SceneObject& part, Vec2 direction, float rate) {
  const float wanted = Quaternion2D::FromToRotation(kUp, direction);
  part.SetRotation(BlendRotation(part.Rotation(), wanted, rate * Time::Delta()));
  return std::abs(DeltaAngle(part.Rotation(), wanted));
}

/// The same back into line with its parent.
inline void TurnToRest(SceneObject& part, float rate) {
  part.SetLocalRotation(BlendRotation(part.LocalRotation(), 0, rate * Time::Delta()));
}

}  // namespace tf
