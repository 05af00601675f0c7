/*
 * Hides the title's Continue and lets the monkey play until it logs that there is no way out.
 */
#include "playtest/player/monkey.h"

#include "support/game_test.h"

namespace tf {
namespace {

TEST_F(GameTest, TheMonkeyReportsAScreenThatCannotBeLeft) {
  Start();
  Find("Title/Continue")->SetActive(false);
  const LogCapture log;
  Monkey monkey(*this, 1);
  while (!log.Contains("no way out of Start") && monkey.frames() < 2 * Monkey::kScreenFrames) monkey.TakeTurn();
  EXPECT_TRUE(log.Contains("no way out of Start"));
  // It must not give up before a screen's full allowance of frames.
  EXPECT_GE(monkey.frames(), Monkey::kScreenFrames);
}

}  // namespace
}  // namespace tf
