/*
 * Plays the first stage with its lessons switched on and checks that each one holds the game until
 * the player does what it asks. The order matters: LearnToMove has to be done first, as time
 * stands still until the stick is dragged, and the talent and skill lessons come after it.
 * Time::Scale shows whether a lesson holds the game, and a Hand in the world shows that it is
 * pointing at something.
 */
#include "core/boards/board_uis.h"
#include "core/scenes/time_game.h"
#include "core/tutorial/hand.h"
#include "engine/ui/ui.h"
#include "platform/log.h"
#include "play/boards/board_select_talent.h"
#include "play/boards/story_boards.h"
#include "play/run/game_play_spawn_enemies.h"
#include "support/play_test.h"

namespace tf {
namespace {

class FirstStageTest : public PlayTest {
 protected:
  void LearnToMove() {
    WaitFor("BoardHeroTalking");
    Drag({540, 400}, {800, 500});
  }
};

TEST_F(FirstStageTest, TheGameWaitsUntilTheStickIsDragged) {
  StartRun({.stageSelected = 1}, Lessons::given);
  WaitFor("BoardHeroTalking");
  // Neither a tap nor the escape key may stand in for the drag.
  TapAt({540, 400});
  PressKey(Key::escape);
  StepSeconds(5);
  EXPECT_TRUE(Find("BoardHeroTalking") && World::Find<Hand>());
  EXPECT_EQ(Time::Scale(), 0);
  LearnToMove();
  EXPECT_FALSE(World::Find<Hand>());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FirstStageTest, OtherModesHaveNoLessons) {
  StartRun({.stageSelected = 1, .gameMode = GameMode::endless}, Lessons::given);
  StepSeconds(5);
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening());
}

TEST_F(FirstStageTest, OnlyThePointedCardCanBeTakenAndLaterBoardsAreFree) {
  StartRun({.stageSelected = 1}, Lessons::given);
  LearnToMove();
  // One point beyond the need is required, since reaching it exactly does not raise the level.
  GamePlay_Data::SetExp(GamePlay_Data::ExpMax() + 1);
  WaitFor("BoardSelectTalent");
  // Taps on the wrong card are repeated so that a late reaction would also be caught; the talent
  // list then shows that Card2 alone was taken.
  for (int i = 0; i < 40; ++i) TapAt(Ui::ScreenPointOf(*Find("Card1")));
  Tap("Card2/Select");
  EXPECT_THAT(GamePlay_Data::GetTalents(), testing::ElementsAre(std::pair(TalentID::magnetic, 1)));

  WaitUntil("the game to go on", [] { return Time::Scale() > 0; });
  GamePlay_Data::SetExp(GamePlay_Data::ExpMax() + 1);
  EXPECT_TRUE(Tap("Card3/Select"));
}

TEST_F(FirstStageTest, TheSkillIsTaughtTwiceAndTheBossSpeaksBetween) {
  // The argument limits the wait for the hand. Once the skill is tapped, time must be running
  // again within two frames.
  const auto useSkillWhenFrozen = [this](int withinSeconds) {
    WaitUntil("the hand", [] { return World::Find<Hand>(); }, withinSeconds * Time::kFramesPerSecond);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("HeroSkill");
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
  };
  StartRun({.stageSelected = 1}, Lessons::given);
  LearnToMove();
  useSkillWhenFrozen(95);
  StepSeconds(60);

  // Raising this flag by hand brings on the boss's talk without playing through the wave.
  GamePlay_SpawnEnemies::Instance->bossAction = true;
  Tap("BoardBossTalking/Continue");
  EXPECT_TRUE(ShowsText("will flatten you!"));
  Tap("BoardBossTalking/Continue");
  useSkillWhenFrozen(13);
}

TEST_F(FirstStageTest, AQuietFieldHoldsTheLessonsAndReportsAFreezeThatNothingExplains) {
  StartRun({.stageSelected = 1});
  StepSeconds(5);
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening());
  EXPECT_EQ(Time::Scale(), 1);

  // The capture starts before the freeze, so that the message falls within it.
  const LogCapture log;
  TimeGame::SetTimeTutorial(0);
  Step();
  EXPECT_TRUE(log.Contains("froze with nothing open"));
}

}  // namespace
}  // namespace tf
