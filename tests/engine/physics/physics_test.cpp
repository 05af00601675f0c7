/*
 * Checks physics by placing named colliders, stepping frames and comparing what was heard or where
 * bodies came to rest. An Ear on an object turns its contact callbacks into lines such as "enter
 * bug". Contacts are reported while Step() runs, and Take() hands over the lines gathered since
 * the last Take(), so an expectation covers just the steps in between. The distances rely on an
 * unscaled circle having a radius of 0.5, so that two of them touch when their centres are less
 * than 1 apart.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Ear : public Component, public IContactListener {
 public:
  // Runs inside the callback, after the line is noted, so a test can change the world in the midst
  // of reporting.
  std::function<void(Collider&)> onEnter;

  std::vector<std::string> Take() { return std::exchange(heard, {}); }

 private:
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(Collider& other) override { Note("bump", other); }
  void OnCollisionExit(Collider& other) override { Note("part", other); }
  void Note(const std::string& what, const Collider& other) { heard.push_back(what + " " + other.Object().name); }

  std::vector<std::string> heard;
};

class PhysicsTest : public EngineTest {
 protected:
  template <class Figure = CircleCollider>
  static Figure& Place(const std::string& name, std::string_view layer, Vec2 position) {
    // Layer and position are set before the collider exists, so it never stands at the origin or
    // on another layer first.
    SceneObject& object = World::Create(name);
    object.SetLayer(Layer::Named(layer));
    object.SetPosition(position);
    return object.Add<Figure>();
  }
  static CircleCollider& Shot(Vec2 position) {
    auto& shot = Place("shot", "HeroShot", position);
    shot.SetTrigger(true);
    return shot;
  }
  static RigidBody& Walker(const std::string& name, std::string_view layer, Vec2 position) {
    return Place(name, layer, position).Object().Add<RigidBody>();
  }
  static EdgeCollider& WallAt(float x) {
    auto& wall = Place<EdgeCollider>("wall", "Wall", {x, 0});
    wall.SetPoints({{0, -5}, {0, 5}});
    return wall;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->Object().name);
    return names;
  }
  std::vector<std::string> StepAndHear(Ear& ear) {
    Step();
    return ear.Take();
  }
};

TEST_F(PhysicsTest, TriggerMovedByItsObjectMeetsEveryKindOfColliderOnLayersItTouches) {
  Place("static", "Enemy", {5, 0});
  Place("trigger", "Enemy", {5, 0}).SetTrigger(true);
  Walker("kinematic", "Enemy", {5, 0}).SetKinematic(true);
  Place("stranger", "Item", {5, 0});
  SceneObject& shot = Shot({0, 0}).Object();
  auto& ear = shot.Add<Ear>();
  EXPECT_THAT(StepAndHear(ear), IsEmpty());

  // At 4.1 the centres are 0.9 apart and touch; at 3.9 they are 1.1 apart and do not. The move
  // itself reports nothing until a step runs.
  shot.SetPosition({4.1F, 0});
  EXPECT_THAT(ear.Take(), IsEmpty());
  EXPECT_THAT(StepAndHear(ear), ElementsAre("enter static", "enter trigger", "enter kinematic"));
  EXPECT_THAT(StepAndHear(ear), ElementsAre("stay static", "stay trigger", "stay kinematic"));
  shot.SetPosition({3.9F, 0});
  EXPECT_THAT(StepAndHear(ear), ElementsAre("exit static", "exit trigger", "exit kinematic"));
}

TEST_F(PhysicsTest, ResizingKeepsContactsAndFindsNewOnes) {
  Place("near", "Enemy", {0.6F, 0});
  Place("far", "Enemy", {-3, 0});
  CircleCollider& aura = Shot({0, 0});
  auto& ear = aura.Object().Add<Ear>();
  EXPECT_THAT(StepAndHear(ear), ElementsAre("enter near"));
  aura.SetRadius(3);
  EXPECT_THAT(StepAndHear(ear), ElementsAre("stay near", "enter far"));
  // A negative scale counts by its size: 3 * 0.1 gives a radius of 0.3 and a reach of 0.8, which
  // takes in 0.6 but not 3.
  aura.Object().SetLocalScale(-0.1F);
  EXPECT_THAT(StepAndHear(ear), ElementsAre("exit far", "stay near"));
}

TEST_F(PhysicsTest, DisablingOrRelayeringEndsAContactAndAPooledObjectReturnsAsAStranger) {
  SceneObject& bug = Place("bug", "Enemy", {0, 0}).Object();
  auto& ear = Shot({0, 0}).Object().Add<Ear>();
  StepAndHear(ear);
  // Going off and on between two steps still ends the old contact and begins a new one, both in
  // the next step.
  bug.SetActive(false);
  bug.SetActive(true);
  EXPECT_THAT(StepAndHear(ear), ElementsAre("exit bug", "enter bug"));
  bug.SetLayer(Layer::Named("Item"));
  EXPECT_THAT(StepAndHear(ear), ElementsAre("exit bug"));
  bug.SetLayer(Layer::Named("Box"));
  EXPECT_THAT(StepAndHear(ear), ElementsAre("enter bug"));
  bug.Destroy();
  // Two steps give one stay and no exit: the object is still met in the first step after
  // Destroy(), then leaves unannounced.
  Step(2);
  EXPECT_THAT(ear.Take(), ElementsAre("stay bug"));
}

TEST_F(PhysicsTest, NothingEntersOrIsEnteredByWhatAnEarlierContactDeactivated) {
  Place("first", "Enemy", {0, 0});
  Place("second", "Enemy", {0, 0});
  auto& killer = Shot({0, 0}).Object().Add<Ear>();
  auto& witness = Shot({0, 0}).Object().Add<Ear>();
  // The killer switches off both its victim and itself, so it never hears of "second", and the
  // witness never hears of "first".
  killer.onEnter = [&](Collider& victim) {
    victim.Object().SetActive(false);
    killer.Object().SetActive(false);
  };
  EXPECT_THAT(StepAndHear(killer), ElementsAre("enter first"));
  EXPECT_THAT(witness.Take(), ElementsAre("enter second"));
}

TEST_F(PhysicsTest, StepsFollowGameTime) {
  Place("bug", "Enemy", {0, 0});
  auto& ear = Shot({0, 0}).Object().Add<Ear>();
  // A physics step adds one line, an enter or a stay, so lines count steps: 10 frames at scale 5
  // give 50, at 0.2 they give 2.
  for (const auto& [scale, steps] : {std::pair{1.0F, 10}, {0.0F, 0}, {5.0F, 50}, {0.2F, 2}}) {
    Time::SetScale(scale);
    Step(10);
    EXPECT_EQ(Count(ear.Take()), steps) << "at scale " << scale;
  }
}

TEST_F(PhysicsTest, LastMoveRequestLandsExactlyAtTheNextStepUnlessTheObjectIsTeleported) {
  RigidBody& body = Walker("bug", "Enemy", {30, 30});
  body.MovePosition({29, 30});
  body.MovePosition({30.1F, 30.7F});
  EXPECT_EQ(body.Position(), Vec2(30, 30));
  Step(3);
  EXPECT_EQ(body.Position(), Vec2(30.1F, 30.7F));

  body.MovePosition({31, 31});
  // Placing the object drops the pending move, which would otherwise carry the body to (31, 31).
  body.Object().SetPosition({-7.3F, 1.1F});
  Step();
  EXPECT_EQ(body.Position(), Vec2(-7.3F, 1.1F));
}

TEST_F(PhysicsTest, WallsStopBodiesFromBothSidesAndReportCollisions) {
  WallAt(0);
  for (const float side : {-1.0F, 1.0F}) {
    RigidBody& body = Walker("hero", "Hero", {2 * side, side * 2});
    auto& ear = body.Object().Add<Ear>();
    for (int frame = 0; frame < 20; ++frame) {
      // From 0.5 a move of 1.2 would end at -0.7, wholly past the wall, so looking at the end
      // position alone would miss the wall.
      body.MovePosition(body.Position() - Vec2(1.2F * side, 0));
      Step();
    }
    EXPECT_NEAR(body.Position().x, 0.5F * side, 0.03F);
    body.MovePosition({2 * side, side * 2});
    // These lines cover all 21 steps: one bump, no repeats while pressed against the wall, and one
    // parting.
    EXPECT_THAT(StepAndHear(ear), ElementsAre("bump wall", "part wall"));
  }
}

TEST_F(PhysicsTest, ForceActsOnceAndDiesAwayButNeverMovesAKinematicBody) {
  RigidBody& body = Walker("bug", "Enemy", {0, 0});
  body.AddForce({240, 0});
  Step();
  EXPECT_NEAR(body.Position().x, 4 * Physics::kStep, 1e-4F);
  Step(120);
  const Vec2 rest = body.Position();
  EXPECT_NEAR(rest.x, 0.57F, 0.02F);

  body.SetKinematic(true);
  body.AddForce({240, 0});
  // The pusher starts half a unit inside the kinematic body and must do all the yielding, until it
  // is two radii away.
  RigidBody& pusher = Walker("pusher", "Enemy", rest + Vec2(0.5F, 0));
  Step(30);
  EXPECT_EQ(body.Position(), rest);
  EXPECT_NEAR(pusher.Position().x, rest.x + 1, 0.02F);

  body.SetKinematic(false);
  pusher.Object().SetPosition(rest + Vec2(0.5F, 0));
  Step(30);
  EXPECT_LT(body.Position().x, rest.x - 0.2F);
}

TEST_F(PhysicsTest, ChildSolidPushesOthersButNotItsOwnBodyAndALayerChangeLetsThemThrough) {
  RigidBody& hero = Walker("hero", "Hero", {0, 0});
  // The nose overlaps its own hero, which must not move. The bug, 1.2 from the hero, touches the
  // nose alone and is pushed to 0.6 + 1 = 1.6.
  SceneObject& nose = Place("nose", "Enemy", {0.6F, 0}).Object();
  nose.SetParent(&hero.Object());
  RigidBody& bug = Walker("bug", "Enemy", {1.2F, 0});
  auto& ear = nose.Add<Ear>();
  Step(30);
  EXPECT_THAT(ear.Take(), ElementsAre("bump bug"));
  EXPECT_EQ(hero.Position(), Vec2(0, 0));
  EXPECT_NEAR(bug.Position().x, 1.6F, 0.02F);

  nose.SetLayer(Layer::Named("ImmunityEnemy"));
  bug.MovePosition({1.2F, 0});
  Step(30);
  EXPECT_EQ(bug.Position(), Vec2(1.2F, 0));
}

TEST_F(PhysicsTest, OverlapsGoByMaskAndShapeAndSeeThisFramesChanges) {
  const LayerMask mask = LayerMask::Named({"Item", "Wall"});
  auto& gem = Place("gem", "Item", {9, 9});
  gem.SetTrigger(true);
  Place("bug", "Enemy", {0, 0});
  auto& plank = Place<BoxCollider>("plank", "Wall", {3, 3});
  plank.SetSize({8, 0.2F});
  // Turned this way the plank lies across the line to the origin, about 4.1 off, although its
  // bounding box reaches (0.1, 0.1), inside the circle.
  plank.Object().SetRotation(-45);
  EXPECT_THAT(Physics::OverlapCircle({0, 0}, 1, mask), IsEmpty());

  // No step runs before the queries. The gem at 1.4 is within 1 + 0.5, and the plank, now along
  // the diagonal, ends 4.24 - 4 = 0.24 from the origin.
  gem.Object().SetPosition({1.4F, 0});
  plank.Object().SetRotation(45);
  EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 1, mask)), UnorderedElementsAre("gem", "plank"));
  EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 1, mask, Triggers::skip)), ElementsAre("plank"));
  EXPECT_THAT(Names(Physics::Overlap(plank, LayerMask::All())), ElementsAre("bug"));

  gem.SetEnabled(false);
  plank.Object().SetLocalScale(0);
  Step();
  EXPECT_THAT(Physics::OverlapCircle({0, 0}, 1, mask), IsEmpty());
}

TEST_F(PhysicsTest, CastsGiveTheNearestHitAndCanGoOnFromIt) {
  const LayerMask walls = LayerMask::Named({"Wall"});
  WallAt(4);
  const EdgeCollider& near = WallAt(2);
  Place("post", "Wall", {-3, 0});

  // The line rises 1 for every 2 across, so it meets the wall at x = 2 at height 1. That wall was
  // made last, so nearness decides, not age.
  const auto hit = Physics::Linecast({0, 0}, {10, 5}, walls);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  EXPECT_LT(Distance(hit->point, {2, 1}), 0.01F);
  EXPECT_EQ(hit->normal, Vec2(-1, 0));
  EXPECT_EQ(Physics::Linecast(hit->point, {10, 5}, walls).value().collider, &near);
  EXPECT_FALSE(Physics::Raycast(hit->point, {-1, 1}, 3, walls));

  // The distance is in world units, 3 - 0.5, and not a multiple of the direction's length of 2.
  EXPECT_NEAR(Physics::Raycast({0, 0}, {-2, 0}, INFINITY, walls).value().distance, 2.5F, 1e-3F);
  EXPECT_FALSE(Physics::Linecast({2, 0}, {2, 0}, walls));
}

}  // namespace
}  // namespace tf
