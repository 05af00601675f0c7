/*
 * Plays animations described in templates and checks the objects they drive after a given number
 * of frames. Curves are applied on top of an object's resting values: positions are added to them
 * and scales multiplied with them. When a state ends or is replaced, what it drove must return to
 * rest, so that nothing leaks into the next state. Further tests cover faults found at load and
 * tweens, which run on scaled or real time.
 */
#include "engine/animation/animator.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using AnimatorTest = EngineTest;

// An `@` gives the point of a key as a share of the state's length: in sink, 0.5 of 0.5 seconds is
// 0.25 seconds. States with `when` are chosen by the parameter `activate`, and the others by
// order, `next` or Play.
constexpr auto kTrap = R"yaml(
  Animator:
    states:
      rise: {length: 0.5, ease: linear, blade.y: [4, 0], scale: [0, 1], next: armed}
      armed: {length: 1, loop: true, blade.collider: [1, 0 @0.5], events: {0.25: "lamp:SetActive(true)"}}
      sink: {when: not activate, length: 0.5, blade.active: [1, 0 @0.5], scale: [1, 0], hide: true}
      held: {when: activate, blade.x: 3}
  children:
    blade: {position: [0, 1], CircleCollider: {enabled: false}}
    lamp: {active: false})yaml";

TEST_F(AnimatorTest, StatesFollowEachOtherAndPutBackWhatTheyDrove) {
  SceneObject& trap = Make(kTrap);
  Animator& animator = *trap.Get<Animator>();
  SceneObject& blade = *trap.Find("blade");
  // The rise starts as soon as the object is made: resting height 1 plus the curve's first value
  // 4.
  EXPECT_EQ(blade.LocalPosition(), Vec2(0, 5));
  Step(15);
  // Playing the state that is already running must not restart it. The 15 frames before and the 15
  // after add up to its 0.5 seconds, which brings `armed`.
  animator.Play("rise");
  Step(15);
  EXPECT_EQ(animator.Current(), "armed");
  EXPECT_TRUE(blade.Get<Collider>()->IsEnabled());
  EXPECT_EQ(StepUntil([&] { return trap.Find("lamp")->IsActive(); }), 15);

  animator.Play("sink");
  // The collider was switched on by `armed` only, so it returns to the template's `false` right
  // away.
  EXPECT_FALSE(blade.Get<Collider>()->IsEnabled());
  Step(20);
  EXPECT_FALSE(blade.IsActive());
  Step(10);
  EXPECT_FALSE(trap.IsActive());
  // An activation begins with the first state again and undoes the `active: 0` that sink left on
  // the blade.
  trap.SetActive(true);
  EXPECT_EQ(animator.Current(), "rise");
  EXPECT_TRUE(blade.IsActive());
}

TEST_F(AnimatorTest, AParameterChoosesItsStateAlsoAtTheNextActivation) {
  SceneObject& trap = Make(kTrap);
  Animator& animator = *trap.Get<Animator>();
  animator.SetBool("activate", false);
  EXPECT_EQ(animator.Current(), "sink");
  trap.SetActive(false);
  // Set while the object is inactive, the parameter is kept and picks `held` instead of `rise` on
  // activation. Height 1 shows that nothing of the rise was added.
  animator.SetBool("activate", true);
  trap.SetActive(true);
  EXPECT_EQ(trap.Find("blade")->LocalPosition(), Vec2(3, 1));
}

TEST_F(AnimatorTest, PlacementThatCodeChangesMeanwhileBecomesTheRest) {
  SceneObject& trap = Make(kTrap);
  SceneObject& blade = *trap.Find("blade");
  trap.SetLocalScale(3);
  // The blade stands at 5 in mid-animation. Moving it by 10 shifts its resting height from 1 to
  // 11, not to 15, because the curve's share of 4 is left out.
  blade.SetLocalPosition(blade.LocalPosition() + Vec2(0, 10));
  Step(15);
  EXPECT_NEAR(trap.LocalScale().x, 1.5F, 1e-3);
  Step(30);
  EXPECT_EQ(trap.LocalScale(), Vec2(3));
  EXPECT_NEAR(blade.LocalPosition().y, 11, 1e-3);
}

TEST_F(AnimatorTest, FaultsInAnimationsAreReportedAtLoad) {
  const std::pair<std::string, std::string> faults[] = {
      {"Animator: {states: {a: {length: 0}}}", "at least 0.01"},
      {"Animator: {states: {a: {spin: 1}}}", "spin"},
      {"Animator: {states: {a: {x: [0, 1 @0.8, 2 @0.4, 3]}}}", "in order of time"},
      {"Animator: {states: {a: {x: [0, 1 @2]}}}", "from 0 to 1"},
      {"Animator: {states: {a: {ghost.x: 1}}}", "objects of this template"},
      {"Animator: {states: {a: {alpha: 1}}}", "that have that property"},
      {"Animator: {states: {a: {next: b}}}", "leads to b"},
      {"Skeleton: {rig: {animations: {a: {ghost.x: 1}}}}", "a bone of the rig"},
      {"Skeleton: {rig: {bones: [a/b, b/a], parts: {a: {sprite: none}, b: {sprite: none}}}}", "not beneath itself"},
      {"Skeleton: {rig: {sheet: nowhere, bones: leg}}", "no sprite nowhere/leg"},
      {"Skeleton: {rig: {}, animation: run}", "no animation"},
  };
  // A fault may log further lines; the expected message only has to be among them.
  for (const auto& [yaml, message] : faults) {
    const LogCapture log;
    Make(yaml);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(message))) << yaml;
  }
}

TEST_F(AnimatorTest, ATweenEndsExactlyOnTimeAndOnlyARealOneRunsWhilePaused) {
  Component& owner = Make("{}").Add<Component>();
  float scaled = -1;
  float real = -1;
  Time::SetScale(0);
  owner.Run(Tween(0.5F, Ease::outBack, [&](float t) { scaled = t; }));
  owner.Run(RealTween(0.5F, Ease::outQuad, [&](float t) { real = t; }));
  // A tween calls its function with 0 as soon as it is run, before a frame passes, which replaces
  // the initial -1.
  EXPECT_EQ(real, 0);
  EXPECT_EQ(StepUntil([&] { return real == 1; }), 30);
  EXPECT_EQ(scaled, 0);
}

}  // namespace
}  // namespace tf
