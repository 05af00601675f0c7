/*
 * A routine steps after the target once per frame, aiming afresh at its current position, until it
 * arrives.
 */
#include "core/motion/target_movement.h"

#include "core/motion/arrival.h"
#include "core/motion/quaternion2d.h"
#include "engine/content/register.h"

namespace tf {

Routine TargetMovement::IEMove(Ref<SceneObject> target, Callback<> onArrival) {
  while (target) {
    const Vec2 goal = target->Position() + offset;
    if (HasArrived(Position(), goal)) {
      onArrival();
      co_return;
    }
    // A goal directly to the right gives -90 degrees, one straight up gives 0.
    Object().SetRotation(Quaternion2D::FromToRotation(kUp, goal - Position()));
    Object().SetPosition(MoveTowards(Position(), goal, speed * Time::Delta()));
    co_await NextFrame();
  }
}

REGISTER(TargetMovement);

}  // namespace tf
