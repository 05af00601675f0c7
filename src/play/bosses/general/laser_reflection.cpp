/*
 * Traces a bouncing path by raycasts and gives the same points to the hint, the beam and the edge
 * collider. Setup comes before Fire, which arms the last stored path and schedules TurnOff.
 */
#include "play/bosses/general/laser_reflection.h"

#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "play/run/map.h"

namespace tf {

REGISTER(LaserReflection);

namespace {

constexpr float kStepOffWall = 0.1F;
constexpr float kLongestStretch = 1000;
constexpr float kLiveSeconds = 4;

}  // namespace

// With countReflect at 4 there are at most five stretches, so six points; a miss or a collider
// without a Wall ends the path early.
std::vector<Vec2> LaserReflection::Trace(Vec2 direction) const {
  std::vector<Vec2> points{Position()};
  for (int i = 0; i <= countReflect; ++i) {
    // A ray starting right on the wall just left could hit it again.
    const Vec2 start = points.back() + direction * kStepOffWall;
    const auto hit = Physics::Raycast(start, Normalized(direction), kLongestStretch, layerBlock);
    if (!hit) break;
    const Wall* wall = hit->collider->Get<Wall>();
    if (!wall) break;
    points.push_back(hit->point);
    direction = wall->GetReflection(direction);
  }
  return points;
}

void LaserReflection::Setup(Vec2 direction) {
  TurnOff();
  lineHint->SetEnabled(true);
  const std::vector<Vec2> points = Trace(direction);
  if (points.size() < 2) return;
  lineHint->positions = points;
  line->positions = points;
  col->SetPoints(points);
}

void LaserReflection::Fire() {
  lineHint->SetEnabled(false);
  line->SetEnabled(true);
  // The path was traced in the world.
  col->Object().SetRotation(0);
  // Cancels the object's position: at (3, 2), world point (5, 2) becomes (2, 2) locally and lands
  // where it was traced.
  col->SetOffset(-Position());
  col->SetEnabled(true);
  CallAfter(kLiveSeconds, [this] { TurnOff(); });
}

void LaserReflection::TurnOff() {
  lineHint->SetEnabled(false);
  line->SetEnabled(false);
  col->SetEnabled(false);
}

void LaserReflection::OnObjectDestroyed() {
  // A TurnOff still pending could cut short a later beam.
  CancelCalls();
  TurnOff();
}

}  // namespace tf
