/*
 * Helpers that turn, place and measure along straight legs in the plane.
 */
#include "core/util/geometry.h"

#include "core/motion/quaternion2d.h"

namespace tf {

void GameExtension::LookAt(SceneObject& object, Vec2 startDirection, Vec2 point) {
  // The direction starts at the object's present position, so move it before turning it.
  object.SetRotation(Quaternion2D::FromToRotation(startDirection, point - object.Position()));
}

Vec2 GameExtension::GetPositionAtDistance(std::span<const Vec2> points, float distance, Vec2 otherwise) {
  if (points.empty()) return otherwise;
  if (distance <= 0) return points.front();
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = Distance(points[i - 1], points[i]);
    // On (0,0), (3,0), (3,4) a distance of 5 spends 3 on the first leg, and the other 2 end at
    // (3,2).
    if (distance <= length) return MoveTowards(points[i - 1], points[i], distance);
    distance -= length;
  }
  return points.back();
}

float GameExtension::GetLengthPath(std::span<const Vec2> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

void GameExtension::ToPosition2D(SceneObject& object, Vec2 point) {
  object.SetPosition(point);
  object.SetDepth(point.y);
}

}  // namespace tf
