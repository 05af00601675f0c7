/*
 * Walks the object along its points by distance travelled, one step a frame, until it stands near
 * the last point plus the offset. SetPath stops the running routine before it replaces the points
 * which that routine reads.
 */
#include "core/motion/path_movement.h"

#include "core/motion/arrival.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"

namespace tf {

void PathMovement::SetPath(std::vector<Vec2> path, float startDistance, Callback<> onArrival) {
  Stop();
  points = std::move(path);
  currentDistance = startDistance;
  maxDistance = GameExtension::GetLengthPath(points);
  if (!points.empty()) Run(IEMove(std::move(onArrival)));
}

Vec2 PathMovement::GetPositionAtDistance(float distance) const {
  return GameExtension::GetPositionAtDistance(points, distance);
}

Routine PathMovement::IEMove(Callback<> onArrival) {
  const Vec2 end = points.back();
  while (!HasArrived(Position(), end + offset())) {
    // The point is taken before the distance grows, so the first step lands on startDistance
    // itself.
    const Vec2 point = GetPositionAtDistance(currentDistance) + offset();
    currentSpeed = Speed();
    // A negative speed moves the object back, though not past the start.
    currentDistance = std::max(currentDistance + Time::Delta() * currentSpeed, 0.0F);
    if (Distance(point, Position()) >= kTinyDistance) {
      onNext(point);
      Object().SetPosition(point);
    }
    co_await NextFrame();
  }
  currentSpeed = 0;
  onArrival();
  onEnd();
}

REGISTER(PathMovement);

}  // namespace tf
