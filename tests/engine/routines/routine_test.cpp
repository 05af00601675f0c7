/*
 * Runs coroutines on a component and checks how long their waits last and what ends them. The
 * tests step the engine by hand, at sixty frames to a second, so every wait can be counted in
 * frames. The routines leave their trace in the actor's marks, which a test reads after stepping.
 */
#include "support/engine_test.h"

namespace tf {
namespace {

struct Actor : Component {
  int marks = 0;

  Routine IEMarkAfter(Wait wait) {
    co_await wait;
    ++marks;
  }
  Routine IETwice() {
    co_await IEMarkAfter(Seconds(0.5F));
    co_await IEMarkAfter(Seconds(0.5F));
  }
  Routine IEAfter(RoutineHandle other) {
    co_await other;
    marks += 10;
  }
  // The pointer is taken by value, so the suspended routine owns a share; a use count back at 1
  // proves that its frame was freed.
  Routine IEVanish(std::shared_ptr<int> held) {
    co_await NextFrame();
    Object().SetActive(false);
    marks += *held;
    Object().SetActive(true);
    co_await NextFrame();
    marks = -1;
  }
};

class Routines : public EngineTest {
 protected:
  Actor& actor = World::Create("actor").Add<Actor>();

  int FramesToMark() {
    actor.marks = 0;
    return StepUntil([this] { return actor.marks > 0; }, 200);
  }
};

TEST_F(Routines, WaitsLastWholeFramesAtEveryTimeScale) {
  // One second at scale 5 takes 60 / 5 = 12 frames. At scale 0 scaled time stands still, so even a
  // wait of 0 s gives -1, no mark within 200 frames.
  const struct {
    Wait wait;
    float scale;
    int frames;
  } cases[] = {
      {Seconds(1), 1, 60}, {Seconds(0.1F), 1, 6},   {Seconds(0), 1, 1},   {Seconds(1), 5, 12},
      {NextFrame(), 0, 1}, {RealSeconds(1), 0, 60}, {EndOfFrame(), 0, 1}, {Until([] { return true; }), 0, 1},
      {Seconds(0), 0, -1},
  };
  for (const auto& [wait, scale, frames] : cases) {
    Time::SetScale(scale);
    actor.Run(actor.IEMarkAfter(wait));
    EXPECT_EQ(FramesToMark(), frames) << wait.seconds << " s at scale " << scale;
  }
}

TEST_F(Routines, OneThatDeactivatesItsObjectRunsToItsNextWaitAndIsFreed) {
  const auto held = std::make_shared<int>(3);
  const RoutineHandle handle = actor.Run(actor.IEVanish(held));
  Step(5);
  EXPECT_EQ(actor.marks, 3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(held.use_count(), 1);
  handle.Stop();
}

TEST_F(Routines, ANestedRoutineStopsWithItsCallerAndReleasesThoseWaiting) {
  const RoutineHandle outer = actor.Run(actor.IETwice());
  actor.Run(actor.IEAfter(outer));
  Step(45);
  EXPECT_EQ(actor.marks, 1);
  // Each inner wait takes 30 frames, so after 45 the second is half done. Stopping the outer
  // routine must end it too, or the total would be 12 and not 1 + 10.
  outer.Stop();
  Step(60);
  EXPECT_EQ(actor.marks, 11);
}

TEST_F(Routines, DelayedCallsSurviveDeactivationButNotDestruction) {
  int calls = 0;
  actor.CallAfter(0.5F, [&] { calls += 1; });
  actor.CallAfter(0.5F, [&] { calls += 10; }).Stop();
  // Due at 2 s, but the object is destroyed after 1 s.
  actor.CallAfter(2, [&] { calls += 100; });
  actor.Object().SetActive(false);
  EXPECT_FALSE(actor.Run(actor.IETwice()).IsRunning());
  StepSeconds(1);
  actor.Object().Destroy();
  StepSeconds(2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tf
