/*
 * Lets a bot play runs through the driver: one must win the first stage and leave its progress in
 * the save, and runs with the same seed must end in the same state.
 */
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "playtest/player/run_player.h"
#include "support/game_test.h"

namespace tf {
namespace {

using FirstStage = GameTest;

TEST_F(FirstStage, ANewPlayerWinsItAndTheWinSurvivesARelaunch) {
  StartAt("GamePlay");
  const RunSummary run = RunPlayer(*this, PlayerKind::bot).Play(600);
  ASSERT_EQ(run.outcome, RunOutcome::won);
  EXPECT_LE(run.firstLevelUpSeconds, 25);

  Relaunch();
  EXPECT_EQ(GameDatas::StageCurrent(), 2);
  EXPECT_EQ(GameDatas::GetStarStage(1), 1);
  EXPECT_EQ(GameDatas::playerLevel(), 2);
  EXPECT_GT(GameDatas::Gold(), run.gold) << "the run's gold and the stage's reward";
  EXPECT_EQ(QuestValue::countStageWin(), 1);
  EXPECT_GT(QuestValue::countKillEnemies(), run.kills / 2);
}

TEST(SameSeed, GivesTheSameRun) {
  const auto play = [](uint32_t seed) {
    Driver game({.seed = seed});
    game.StartAt("GamePlay");
    return RunPlayer(game, PlayerKind::bot).Play(45).stateHash;
  };
  const uint64_t first = play(7);
  // Seed 8 runs in between, so the last check also shows that an earlier game leaves nothing
  // behind that changes a run.
  EXPECT_NE(play(8), first);
  EXPECT_EQ(play(7), first);
}

}  // namespace
}  // namespace tf
