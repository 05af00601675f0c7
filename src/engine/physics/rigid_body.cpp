/*
 * Gathers what should move a body between steps and turns it into a goal for the solver.
 * MovePosition leaves a request, AddForce changes the velocity, and PlanStep spends the first and
 * damps the second. Disabling clears both, so a body comes back at rest.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"

namespace tf {
namespace {

constexpr float kRestingSpeed = 0.01F;

}  // namespace

void RigidBody::MovePosition(Vec2 target) {
  if (IsLive()) request = Request{Position(), target};
}

void RigidBody::AddForce(Vec2 force) {
  // With a step of 1/60 s, a force of 60 on mass 2 adds a speed of 0.5.
  if (IsLive() && !kinematic) velocity += force / mass * Physics::kStep;
}

void RigidBody::SetKinematic(bool value) {
  kinematic = value;
  if (kinematic) velocity = {};
}

std::string RigidBody::Validate() const {
  return mass > 0 && drag >= 0 ? "" : "expected a mass above 0 and a drag of 0 or more";
}

void RigidBody::OnEnable() { Global<Simulation>().solver.Add(*this); }

void RigidBody::OnDisable() {
  Global<Simulation>().solver.Remove(*this);
  velocity = {};
  request.reset();
}

Vec2 RigidBody::PlanStep() {
  Vec2 goal = Position();
  // A request counts only if the body still stands where it was made, so a position written since
  // then wins.
  if (request && request->from == goal) goal = request->to;
  request.reset();
  if (velocity == Vec2()) return goal;
  goal += velocity * Physics::kStep;
  // Dividing cannot reverse the velocity, however large the drag. At drag 8 and 1/60 s, a speed of
  // 10 falls to about 8.8.
  velocity /= 1 + drag * Physics::kStep;
  // Damping alone would only creep towards zero, and the early return above needs exactly zero.
  if (Length(velocity) < kRestingSpeed) velocity = {};
  return goal;
}

REGISTER(RigidBody);

}  // namespace tf
