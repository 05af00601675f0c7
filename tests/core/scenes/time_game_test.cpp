/*
 * Pausing, game speed and tutorial hints each set their own factor of Time::Scale(), and these
 * tests check that they combine instead of overwriting each other.
 */
#include "core/scenes/time_game.h"

#include "core/events/event_dispatcher.h"
#include "engine/scenes.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using TimeGameTest = EngineTest;

TEST_F(TimeGameTest, NoFactorUndoesAnother) {
  TimeGame::SetTimeScalePauseGame(0);
  TimeGame::SetTimeSpeedGame(5);
  TimeGame::SetTimeTutorial(0);
  TimeGame::SetTimeScalePauseGame(1);
  // Pausing has ended, but the hint still holds its 0: 1 * 5 * 0 is 0.
  EXPECT_EQ(Time::Scale(), 0);
  TimeGame::SetTimeTutorial(1);
  EXPECT_EQ(Time::Scale(), 5);
}

TEST_F(TimeGameTest, LeavingASceneDuringAHintDoesNotFreezeTheNext) {
  TimeGame::Init();
  TimeGame::SetTimeSpeedGame(1.5F);
  TimeGame::SetTimeScalePauseGame(0);
  TimeGame::SetTimeTutorial(0);
  int posts = 0;
  EventDispatcher::AddEvent(EventID::SpeedGameChanged, kNoOwner, [&] { ++posts; });

  // One unload must lift the scale from 0 to 1 with a single post.
  Scenes::OnUnloaded()();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(posts, 1);
}

}  // namespace
}  // namespace tf
