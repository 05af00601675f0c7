/*
 * Plays two runs that must report nothing and one normal stage that must, then compares the whole
 * list of events, so a stray event from the first two fails too.
 */
#include "online/online_test.h"
#include "play/run/game_play_controller.h"
#include "playtest/quiet_field.h"

namespace tf {
namespace {

using RunAnalytics = OnlineTest;

TEST_F(RunAnalytics, OnlyAStageAtTheNormalDifficultyReportsItsStartItsMinutesAndItsEnd) {
  for (const GameSetup& unreported :
       {GameSetup{3, GameLevel::hard}, GameSetup{3, GameLevel::normal, GameMode::fightboss}}) {
    StartQuietField(*this, unreported);
    GamePlay_Controller::Instance->EndGame(false);
  }
  StartQuietField(*this, {.stageSelected = 3});
  // Sixty-five seconds pass one minute mark, so minutes 1 and 2 are reported and the failure
  // carries 2.
  StepSeconds(65);
  GamePlay_Controller::Instance->EndGame(false);
  EXPECT_THAT(Events(), testing::UnorderedElementsAre(
                            "level_Play_Choose {level_Choose:3}", "play_game_stage_3 {stage:3,minute:1}",
                            "play_game_stage_3 {stage:3,minute:2}", "level_failed {lose_game_stage_:3,minute:2}"));
}

}  // namespace
}  // namespace tf
