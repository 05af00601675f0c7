/*
 * Places collider figures in the world and keeps the simulation informed of them. TraceAt builds a
 * transform from the object and the offset, and each kind's Trace carries its own figure through
 * it into a Shape. Enabling and disabling add the collider to the simulation and remove it. Moves
 * and changes of figure only mark it stale in the index, which traces it again at its next
 * refresh.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_settings.h>

#include "engine/content/register.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

namespace tf {
namespace {

void TracePoints(Shape::Kind kind, std::span<const Vec2> points, const Affine& place, Shape& shape) {
  shape.kind = kind;
  // A collider's shape is reused from one trace to the next, so the earlier points have to go
  // first.
  shape.points.clear();
  for (const Vec2& point : points) shape.points.push_back(place.Point(point));
}

}  // namespace

RigidBody* Collider::AttachedBody() const { return GetInParents<RigidBody>(); }

void Collider::SetOffset(Vec2 value) {
  if (std::exchange(offset, value) != value) Reshaped();
}

void Collider::SetTrigger(bool value) {
  // The flag has already changed when OnDisable runs, so Simulation::Remove sees the new value. A
  // collider that is not live needs only the flag, as OnEnable adds it later.
  if (std::exchange(trigger, value) == value || !IsLive()) return;
  OnDisable();
  OnEnable();
}

Shape Collider::WorldShape() const {
  Shape now;
  TraceAt(Position(), now);
  return now;
}

void Collider::TraceAt(Vec2 position, Shape& traced) const {
  Affine place = Object().ToWorld();
  // The given position replaces the object's own origin, so a caller can trace the figure where
  // the object does not stand.
  place.origin = position + place.Vector(offset);
  Trace(place, traced);
}

bool Collider::IsJoinedTo(const Collider& other) const {
  if (&Object() == &other.Object()) return true;
  // Two different objects without parents cannot share a body, which spares both searches up the
  // tree.
  if (!Object().Parent() && !other.Object().Parent()) return false;
  const RigidBody* body = AttachedBody();
  // Two colliders without a body both give null, and that must not join them.
  return body && body == other.AttachedBody();
}

void Collider::Reshaped() {
  reshaped = true;
  OnMoved();
}

void Collider::OnWake() { WatchMoves(); }

void Collider::OnEnable() { Global<Simulation>().Add(*this); }

void Collider::OnDisable() { Global<Simulation>().Remove(*this); }

void Collider::OnMoved() {
  // A disabled collider has life 0 and is not in the index, where MarkStale would otherwise list
  // it.
  if (life != 0) Global<Simulation>().index.MarkStale(*this);
}

void CircleCollider::SetRadius(float value) {
  if (std::exchange(radius, value) != value) Reshaped();
}

void CircleCollider::Trace(const Affine& place, Shape& shape) const {
  // A mirrored object has a negative scale, hence the absolute values: radius 2 under a scale of
  // (-3, 1) becomes 6.
  const Vec2 scale = glm::abs(Object().Scale());
  shape.centre = place.origin;
  shape.radius = std::max(radius, 0.0F) * std::max(scale.x, scale.y);
}

void BoxCollider::SetSize(Vec2 value) {
  if (std::exchange(size, value) != value) Reshaped();
}

void BoxCollider::Trace(const Affine& place, Shape& shape) const {
  const Vec2 half = size * 0.5F;
  // Anticlockwise from the lower left: size (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1,
  // 0.5).
  const std::array corners{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
  TracePoints(Shape::Kind::polygon, corners, place, shape);
}

void EdgeCollider::SetPoints(std::vector<Vec2> value) {
  points = std::move(value);
  Reshaped();
}

void EdgeCollider::Trace(const Affine& place, Shape& shape) const {
  TracePoints(Shape::Kind::chain, points, place, shape);
}

void PolygonCollider::SetPoints(std::vector<Vec2> value) {
  points = std::move(value);
  Reshaped();
}

std::string PolygonCollider::Validate() const {
  if (Count(points) >= 3 && Count(points) <= b2_maxPolygonVertices) return {};
  return fmt::format("expected 3 to {} points", b2_maxPolygonVertices);
}

void PolygonCollider::Trace(const Affine& place, Shape& shape) const {
  TracePoints(Shape::Kind::polygon, points, place, shape);
}

REGISTER(CircleCollider, BoxCollider, EdgeCollider, PolygonCollider);

}  // namespace tf
