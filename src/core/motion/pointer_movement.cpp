/*
 * Each update takes one step towards the goal, cut short where a blocking line cast hits, until
 * the object is close enough to stop and call back.
 */
#include "core/motion/pointer_movement.h"

#include "engine/content/register.h"
#include "engine/physics/physics.h"

namespace tf {

void PointerMovement::SetDestination(Vec2 point, Callback<> onArrival) {
  goal = point;
  heading = Normalized(point - Position());
  moving = true;
  moveComplete = std::move(onArrival);
}

void PointerMovement::OnUpdate() {
  if (!moving) return;
  const Vec2 position = Position();
  if (Distance(position, goal) < kTinyDistance) {
    // Cleared before the callback, so that a destination set from it stays active.
    moving = false;
    moveComplete();
    return;
  }
  Vec2 point = MoveTowards(position, goal, speed * Time::Delta());
  if (useBlock) {
    if (const auto wall = Physics::Linecast(position, point, layerBlock)) point = wall->point;
  }
  next(point);
  Object().SetPosition(point);
}

REGISTER(PointerMovement);

}  // namespace tf
