/*
 * Mirrors the solid colliders into a Box2D world and lets it decide how far the rigid bodies get.
 * Step first asks each mover for its goal, then has Prepare bring each solid's Box2D body up to
 * date and give a carrier the velocity that reaches the goal. After the world has stepped, the
 * positions reached are written back to the objects. Build makes a Box2D body afresh when its
 * outline or type no longer fits. Slots link colliders and rigid bodies to their entries here.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/physics/box2d_types.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace tf {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A body that ends this near its goal met nothing: the rest is rounding.
constexpr float kLandingError = 1e-4F;
// Box2D cannot build a polygon thinner than this.
constexpr float kMinThickness = 2 * b2_linearSlop;

b2BodyType TypeFor(const RigidBody* driver) {
  if (!driver) return b2_staticBody;
  return driver->IsKinematic() ? b2_kinematicBody : b2_dynamicBody;
}

bool HasThickness(const Shape& polygon) {
  float doubleArea = 0;
  for (size_t i = 0; i < polygon.points.size(); ++i) {
    doubleArea += b2Cross(ToBox2D(polygon.points[i]), ToBox2D(polygon.points[(i + 1) % polygon.points.size()]));
  }
  // The shoelace sum is twice the area, signed by winding, hence the abs. A 4 by 3 rectangle gives
  // 24 against 10 * kMinThickness, its diagonal being 5. Fewer than three corners give 0 and fail.
  return std::abs(doubleArea) > 2 * kMinThickness * Length(polygon.Bounds().Size());
}

void ForEachPiece(const Shape& shape, auto use) {
  std::vector<b2Vec2> points;
  std::ranges::transform(shape.points, std::back_inserter(points), ToBox2D);
  switch (shape.kind) {
    case Shape::Kind::circle: {
      b2CircleShape circle;
      circle.m_p = ToBox2D(shape.centre);
      circle.m_radius = shape.radius;
      return use(circle);
    }
    case Shape::Kind::polygon: {
      if (!HasThickness(shape)) return;
      b2PolygonShape polygon;
      polygon.Set(points.data(), std::min(Count(points), b2_maxPolygonVertices));
      return use(polygon);
    }
    case Shape::Kind::chain:
      for (size_t i = 1; i < points.size(); ++i) {
        if (b2Distance(points[i - 1], points[i]) < b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(points[i - 1], points[i]);
        use(edge);
      }
  }
}

}  // namespace

// Box2D's own filter has 16 bits for our 32 layers.
class Solver::Filter : public b2ContactFilter {
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
    const auto& a = *reinterpret_cast<const Collider*>(fixtureA->GetUserData().pointer);
    const auto& b = *reinterpret_cast<const Collider*>(fixtureB->GetUserData().pointer);
    return a.GetLayer().Meets(b.GetLayer()) && !a.IsJoinedTo(b);
  }
};

// With no gravity, motion comes from the velocities that Prepare sets. The world holds a bare
// pointer to the filter, which is declared before it and so is destroyed after it.
Solver::Solver() : filter(std::make_unique<Filter>()), world(std::make_unique<b2World>(b2Vec2(0, 0))) {
  world->SetAllowSleeping(false);
  world->SetAutoClearForces(false);
  world->SetContactFilter(filter.get());
}

// Defined here because the unique_ptrs need the complete Filter and b2World to delete them.
Solver::~Solver() = default;

void Solver::Add(RigidBody& body) { movers.Add(body.slot, {&body}); }

void Solver::Remove(RigidBody& body) { movers.Remove(body.slot); }

void Solver::Add(Collider& solid) { solids.Add(solid.solidSlot, {&solid}); }

void Solver::Remove(Collider& solid) {
  // Simulation::Remove passes triggers too, and those never got a slot.
  if (!solid.solidSlot) return;
  if (b2Body* body = solids[solid.solidSlot].body) world->DestroyBody(body);
  solids.Remove(solid.solidSlot);
}

void Solver::Step() {
  // Rebuilding the mover also clears last step's carrier, so Prepare can assign one anew.
  for (Mover& mover : movers) mover = {mover.body, mover.body->PlanStep()};
  bool hasEdges = false;
  for (Solid& solid : solids) {
    Prepare(solid);
    hasEdges |= solid.outline.kind == Shape::Kind::chain;
  }
  // Only an edge is thin enough to be stepped over, and guarding against that costs a tenth of a crowded step.
  world->SetContinuousPhysics(hasEdges);
  world->Step(Physics::kStep, kVelocityIterations, kPositionIterations);
  for (const Mover& mover : movers) {
    // Without a carrier nothing can stop the body, so it simply arrives.
    const Vec2 reached = mover.carrier ? FromBox2D(mover.carrier->GetPosition()) : mover.goal;
    mover.body->Object().SetPosition(Distance(reached, mover.goal) < kLandingError ? mover.goal : reached);
  }
}

void Solver::Prepare(Solid& solid) {
  Collider& collider = *solid.collider;
  if (!solid.body) solid.owner = collider.Get<RigidBody>();
  Mover* mover = solid.owner && solid.owner->slot ? &movers[solid.owner->slot] : nullptr;
  // One solid carries a rigid body. Any further solid of the same body finds the carrier taken,
  // becomes static and is merely placed at its collider's position.
  if (mover && mover->carrier) mover = nullptr;
  const RigidBody* driver = mover ? mover->body : nullptr;

  Shape outline;
  // Traced round the origin, so that moving the object alone does not force a rebuild.
  collider.TraceAt({}, outline);
  // Cleared before the test below, whose short circuit could otherwise leave the flag set for
  // another step.
  const bool reshaped = std::exchange(collider.reshaped, false);
  if (!solid.body || reshaped || outline != solid.outline || solid.body->GetType() != TypeFor(driver)) {
    solid.outline = std::move(outline);
    Build(solid, driver);
  }

  const Vec2 position = collider.Position();
  if (position != FromBox2D(solid.body->GetPosition())) solid.body->SetTransform(ToBox2D(position), 0);
  if (!mover) return;
  // Covers the whole way in one step: 0.5 units in a step of 0.02 would need a speed of 25.
  solid.body->SetLinearVelocity(ToBox2D((mover->goal - position) / Physics::kStep));
  mover->carrier = solid.body;
}

void Solver::Build(Solid& solid, const RigidBody* driver) {
  if (solid.body) world->DestroyBody(solid.body);
  b2BodyDef body;
  body.type = TypeFor(driver);
  body.position = ToBox2D(solid.collider->Position());
  body.fixedRotation = true;
  solid.body = world->CreateBody(&body);

  ForEachPiece(solid.outline, [&solid](const b2Shape& piece) {
    b2FixtureDef fixture;
    fixture.shape = &piece;
    fixture.friction = 0;
    // Filter casts this back to a Collider, so every fixture must carry it.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(solid.collider);
    solid.body->CreateFixture(&fixture);
  });
  if (!driver) return;
  // The fixtures have no density and so give no mass. Box2D ignores this call for a kinematic
  // body.
  const b2MassData mass{driver->Mass(), {0, 0}, 0};
  solid.body->SetMassData(&mass);
}

}  // namespace tf
