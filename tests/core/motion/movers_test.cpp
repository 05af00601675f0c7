/*
 * Checks the components that move an object: straight to a point, along a path, after a target,
 * and out and back like a boomerang, plus the angle helpers in Quaternion2D. Each mover is given a
 * destination and a callback, then stepped a fixed number of times, with sixty steps to the
 * second. The expected places follow from speed and step count, and the shared arrivals counter
 * shows that a callback ran exactly as often as it should.
 */
#include <gtest/gtest.h>

#include "core/motion/path_movement.h"
#include "core/motion/pointer_lerp_movement.h"
#include "core/motion/pointer_movement.h"
#include "core/motion/quaternion2d.h"
#include "core/motion/target_movement.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace tf {
namespace {

class MoversTest : public EngineTest {
 protected:
  SceneObject& object = World::Create("mover");
  int arrivals = 0;
  const Callback<> count{kNoOwner, [this] { ++arrivals; }};
};

TEST_F(MoversTest, PointerLandsThenCallsBackOnceAndMayBeSentOnFromTheCallback) {
  auto& mover = object.Add<PointerMovement>();
  mover.speed = 60;
  mover.SetDestination({0, 2.5F}, {kNoOwner, [&] { mover.SetDestination({1, 2.5F}, count); }});
  // At 60 units a second a step covers one unit, so the third step has only half a unit to go and
  // must land on the point without overshooting.
  Step(3);
  EXPECT_EQ(object.Position(), Vec2(0, 2.5F));
  // The callback has already set the next destination, but the direction changes only with the
  // next step.
  EXPECT_EQ(mover.direction(), kUp);
  Step();
  EXPECT_EQ(mover.direction(), kRight);
  Step(10);
  EXPECT_EQ(object.Position(), Vec2(1, 2.5F));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(MoversTest, BlockedPointerStaysPressedAgainstTheWall) {
  SceneObject& wall = World::Create("wall");
  wall.Add<EdgeCollider>().SetPoints({{1, -9}, {1, 9}});
  auto& mover = object.Add<PointerMovement>();
  mover.useBlock = true;
  mover.layerBlock = LayerMask::All();
  mover.SetDestination({3, 1}, count);
  Step(300);
  EXPECT_NEAR(object.Position().x, 1, 0.01F);
  // A blocked mover does not give up: five seconds on it still counts as moving and has not called
  // back.
  EXPECT_TRUE(mover.isMove());
  EXPECT_EQ(arrivals, 0);
}

TEST_F(MoversTest, PathFollowsItsPointsWithTheOffsetAndAnEmptyOneDoesNothing) {
  auto& mover = object.Add<PathMovement>();
  mover.Speed = {kNoOwner, [] { return 6.0F; }};
  mover.offset = {kNoOwner, [] { return Vec2(0, 1); }};
  mover.onEnd = count;
  // An empty path must call neither onEnd nor its own callback, or the count of 0 further down
  // would be wrong.
  mover.SetPath({}, 0, count);
  mover.SetPath({{0, 0}, {2, 0}, {2, 4}}, 0, count);
  EXPECT_EQ(object.Position(), Vec2(0, 1));
  Step(30);
  // Thirty steps at speed 6 cover 3 units: 2 to the right and 1 up, which is (2, 1), and the
  // offset lifts that to (2, 2).
  EXPECT_LT(Distance(object.Position(), {2, 2}), 0.11F);
  EXPECT_EQ(arrivals, 0);
  Step(40);
  EXPECT_LT(Distance(object.Position(), {2, 5}), 0.11F);
  // The real path ends once but counts twice, through onEnd and through the callback given to
  // SetPath.
  EXPECT_EQ(arrivals, 2);
}

TEST_F(MoversTest, ChaseFacesAndReachesAMovingTarget) {
  SceneObject& target = World::Create("target");
  target.SetPosition({0, 5});
  auto& mover = object.Add<TargetMovement>();
  mover.speed = 10;
  mover.offset = {1, 0};
  mover.SetTarget(target, count);
  // Moved after the chase began, so the mover has to read the position anew. With the offset it
  // heads for (-5, 0).
  target.SetPosition({-6, 0});
  Step(10);
  EXPECT_NEAR(object.Up().x, -1, 0.01F);
  Step(30);
  EXPECT_LE(Distance(object.Position(), {-5, 0}), 0.1F);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(MoversTest, BoomerangTurnsAtItsPointAndGainsNoSpeedWhilePaused) {
  SceneObject& thrower = World::Create("thrower");
  auto& mover = object.Add<PointerLerpMovement>();
  mover.speed = 6;
  mover.SetDestination(thrower, {4, 0}, count);
  // The thrower leaves after the throw; the return leg has to end where it is now, not where it
  // stood.
  thrower.SetPosition({-20, 0});
  Step(36);
  EXPECT_GT(object.Position().x, 3.5F);
  Time::SetScale(0);
  Step(100);
  Time::SetScale(1);
  // A single step after the long pause must not carry the object far, as it would if speed had
  // built up while paused.
  Step();
  EXPECT_GT(object.Position().x, 3);
  Step(30);
  EXPECT_EQ(object.Position(), thrower.Position());
  EXPECT_EQ(arrivals, 1);
}

TEST(Quaternion2DTest, TurnsAreSignedAndTakeTheShorterArc) {
  EXPECT_FLOAT_EQ(Quaternion2D::FromToRotation(kUp, {3, 0}), -90);
  EXPECT_FLOAT_EQ(Quaternion2D::FromToRotation(kRight, kLeft), 180);
  EXPECT_EQ(Quaternion2D::FromToRotation(kUp, {}), 0);
  // From 170 to -170 the short way is 20 degrees across 180. A turn of 5 gives 175, while one of
  // 30 covers the whole arc and stops at the goal.
  EXPECT_FLOAT_EQ(Quaternion2D::RotateTowards(170, -170, 5), 175);
  EXPECT_FLOAT_EQ(Quaternion2D::RotateTowards(170, -170, 30), -170);
}

}  // namespace
}  // namespace tf
