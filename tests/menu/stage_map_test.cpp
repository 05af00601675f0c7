/*
 * Follows the player from the stage map into a run and back. A tap on a stage or mode button opens
 * a board, its play button fills GameSetup and loads the play scene, and the tests read the mode,
 * stage and difficulty from there. Others cover what holds the player back: locked stages, locked
 * difficulties and the gates between zones.
 */
#include "core/boards/board_uis.h"
#include "core/catalogue/game_setup.h"
#include "core/save/game_datas.h"
#include "core/save/ids.h"
#include "core/scenes/loading_manager.h"
#include "core/util/enum_names.h"
#include "engine/ui/element.h"
#include "menu/menu_test.h"
#include "playtest/quiet_menu.h"

namespace tf {
namespace {

class StageMapTest : public MenuTest {
 protected:
  void ExpectRun(GameMode mode, int stage) {
    // GameSetup is read only after the play scene has arrived, so a launch that never happens
    // fails here first.
    WaitForScene(kPlayScene);
    EXPECT_EQ(GameSetup::Current().gameMode, mode);
    EXPECT_EQ(GameSetup::Current().stageSelected, stage);
  }
};

TEST_F(StageMapTest, EachDifficultyOfAWonStageLaunches) {
  ReachStage(3, 3);
  for (const GameLevel level : EnumValues<GameLevel>()) {
    // GameSetup outlives the round, so the mode is cleared; otherwise the normal mode left by the
    // previous launch could pass for a new one.
    GameSetup::Current().gameMode = GameMode::none;
    Open();
    Tap("Stage2");
    Tap("BoardSelectLevel/" + EnumName(level));
    Tap("BoardSelectLevel/ButtonPlay");
    ExpectRun(GameMode::normal, 2);
    EXPECT_EQ(GameSetup::Current().gameLevel, level);
  }
}

TEST_F(StageMapTest, LockedStagesAndDifficultiesDoNotLaunch) {
  Open();
  Tap("Stage4");
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening());

  Tap("Stage2");
  Tap("veryhard");
  EXPECT_EQ(std::ranges::count(TextOf("BoardSelectLevel/Describe"), '*'), 3);
  Tap("BoardSelectLevel/ButtonPlay");
  // Two seconds give a wrong launch time to leave the menu. The selection still showing on hard
  // proves that the menu stayed and that veryhard was not taken.
  StepSeconds(2);
  EXPECT_TRUE(Shows("hard/Selected"));
  EXPECT_EQ(GameSetup::Current().gameLevel, GameLevel::hard);
}

TEST_F(StageMapTest, TheOtherModesLaunchAndTheirBoardsGreetTheReturn) {
  ReachStage(5);
  GameDatas::SetLevelBossFightboss(2, 3);
  Open();
  Tap("ButtonFightboss");
  Tap("BossRow#2/ButtonFight");
  ExpectRun(GameMode::fightboss, 2);
  EXPECT_EQ(GameSetup::Current().levelBossFightboss, 3);
  // Entering the menu after a boss run opens that mode's board without a tap.
  Enter();
  EXPECT_TRUE(Shows("BoardPlayFightboss"));

  Open();
  Tap("ButtonEndless");
  Tap("BoardPlayEndless/ButtonPlay");
  ExpectRun(GameMode::endless, 1);
}

TEST_F(StageMapTest, TheGatesSignLeavesThePinOfTheLastStageInView) {
  ReachStage(5, 1);
  Open();
  const SceneObject* pin = Find("Stage5/Pin");
  const SceneObject* sign = Find("barrier/Sign/Plate");
  ASSERT_TRUE(pin && sign);
  EXPECT_FALSE(Element::WorldBoxOf(*pin).Overlaps(Element::WorldBoxOf(*sign)));
}

TEST_F(StageMapTest, AZoneOpensWithItsStarsAndPaysOnce) {
  ReachStage(6);
  Open();
  Tap("barrier");
  // The gate asks for six stars and the player has five. Raising stage 1 to two stars below
  // supplies the sixth.
  EXPECT_TRUE(ShowsText("5/<size=120%>6"));
  Tap("PopupZoneBarrier/Go");
  ASSERT_TRUE(WaitUntil("the first stage that lacks a star", [] { return CanTap(*Find("Stage1")); }));
  EXPECT_EQ(GameDatas::Gold(), 0);

  GameDatas::SetStarStage(1, 2);
  Open();
  Tap("Stage6");
  EXPECT_FALSE(Shows("BoardSelectLevel"));
  Tap("barrier");
  Tap("PopupChestReward/Continue");
  EXPECT_GT(GameDatas::Gold(), 0);
  EXPECT_FALSE(Shows("barrier#4"));
  Tap("Stage6");
  EXPECT_TRUE(Shows("BoardSelectLevel"));

  // The opened gate must stay gone after a restart, which leaves three barriers on the map.
  Restart();
  EXPECT_TRUE(Shows("barrier#3"));
  EXPECT_FALSE(Shows("barrier#4"));
}

TEST_F(StageMapTest, PastTheLastStageTheMapPromisesMore) {
  ReachStage(GameDatas::maxMap() + 1, 3);
  Open();
  Tap("barrier");
  // The gate is claimed first, so that the tap on Stage21 tests the end of the map and not a
  // closed zone.
  Tap("PopupChestReward/Continue");
  Tap("Stage21");
  EXPECT_TRUE(ShowsText("Coming soon!\nThank you for waiting!"));
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening());
}

}  // namespace

}  // namespace tf
