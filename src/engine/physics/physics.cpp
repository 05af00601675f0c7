/*
 * Answers overlap and line queries from the collider index and drives the fixed steps. Queries go
 * through Sweep, which refreshes the index, picks candidates by layer and bounds, and leaves the
 * exact shape test to its visitor. Advance turns game time into whole steps, each a solver step
 * followed by its contact reports.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace tf {
namespace {

constexpr float kRayClearance = 1e-3F;
// Longer than any map, and short enough to keep a hit precise.
constexpr float kMaxRayLength = 500;
constexpr float kStepRounding = 1e-3F;

void Sweep(const Rect& area, LayerMask mask, Triggers triggers, auto visit) {
  ColliderIndex& index = Global<Simulation>().index;
  index.Refresh();
  index.Sweep(area, mask, [&](Collider& collider) {
    if (triggers == Triggers::include || !collider.IsTrigger()) visit(collider);
  });
}

}  // namespace

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask, Triggers triggers) {
  return OverlapShape(Shape::Circle(centre, std::max(radius, 0.0F)), mask, triggers);
}

std::vector<Collider*> Physics::Overlap(const Collider& collider, LayerMask mask, Triggers triggers) {
  if (!collider.IsLive()) return {};
  // OverlapShape reads this shape's bounds before Sweep gets to refresh, so a collider that has
  // just moved would be looked up at its old place.
  Global<Simulation>().index.Refresh();
  std::vector<Collider*> found = OverlapShape(collider.shape, mask, triggers);
  // The collider finds itself when the mask holds its layer and triggers are not filtered out.
  std::erase(found, &collider);
  return found;
}

std::vector<Collider*> Physics::OverlapShape(const Shape& shape, LayerMask mask, Triggers triggers) {
  std::vector<Collider*> found;
  Sweep(shape.Bounds(), mask, triggers, [&](Collider& collider) {
    if (shape.Overlaps(collider.shape)) found.push_back(&collider);
  });
  return found;
}

std::optional<RayHit> Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask, Triggers triggers) {
  const float length = Distance(from, to);
  if (length <= kTinyDistance) return {};
  std::optional<RayHit> nearest;
  Sweep({glm::min(from, to), glm::max(from, to)}, mask, triggers, [&](Collider& collider) {
    const auto crossing = collider.shape.Cross(from, to);
    // On a tie the collider visited first is kept.
    if (!crossing || (nearest && nearest->distance <= crossing->fraction * length)) return;
    // Only the point is lifted off the surface; the distance still measures to the crossing
    // itself.
    const Vec2 point = Lerp(from, to, crossing->fraction) + crossing->normal * kRayClearance;
    nearest = RayHit{&collider, point, crossing->normal, crossing->fraction * length};
  });
  return nearest;
}

std::optional<RayHit> Physics::Raycast(Vec2 from, Vec2 direction, float distance, LayerMask mask, Triggers triggers) {
  // A negative distance is held to 0 and a direction too short to normalise gives zero, so both
  // make a line of no length, which hits nothing.
  return Linecast(from, from + Normalized(direction) * std::clamp(distance, 0.0F, kMaxRayLength), mask, triggers);
}

void Physics::Advance() {
  Simulation& simulation = Global<Simulation>();
  // Counted in steps, with the remainder carried over: frames of half a step each give one step
  // every second frame.
  simulation.stepsOwed += Time::Delta() / kStep;
  // The tolerance keeps rounding from putting off a step that is due. With 0.9995 owed the step is
  // taken, and the -0.0005 left over is made up by later frames.
  for (; simulation.stepsOwed >= 1 - kStepRounding; simulation.stepsOwed -= 1) {
    simulation.solver.Step();
    simulation.contacts.Report(simulation.index);
  }
}

}  // namespace tf
