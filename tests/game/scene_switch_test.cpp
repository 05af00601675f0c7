/*
 * Follows the loading manager between the title, menu and play scenes, steered by the stage
 * progress in the save and by the shared game setup. A load behind the curtain takes several
 * frames, so the tests wait for a condition after asking for one.
 */
#include "core/catalogue/game_setup.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "core/scenes/time_game.h"
#include "engine/animation/animator.h"
#include "engine/render/screen.h"
#include "engine/scenes.h"
#include "support/game_test.h"

namespace tf {
namespace {

using SceneSwitchTest = GameTest;

bool CurtainShows() { return LoadingManager::Instance->anim->Object().IsActive(); }

TEST_F(SceneSwitchTest, ANewPlayerGoesBehindTheCurtainIntoStageOne) {
  // Set to values unlike the expected ones, so that the check at the end proves a reset.
  GameSetup::Current() = {.stageSelected = 4, .gameLevel = GameLevel::hard, .gameMode = GameMode::endless};
  Start();
  EXPECT_FALSE(CurtainShows());
  Tap("Title/Continue");
  EXPECT_FALSE(CanTap(*Find("Title/Continue")));
  WaitForScene(kPlayScene);
  EXPECT_TRUE(CurtainShows());
  WaitUntil("the curtain to open", [] { return !CurtainShows(); });
  const GameSetup& setup = GameSetup::Current();
  EXPECT_TRUE(setup.stageSelected == 1 && setup.gameLevel == GameLevel::normal && setup.gameMode == GameMode::normal);
}

TEST_F(SceneSwitchTest, AWinnerOfStageOneGoesStraightToTheMenu) {
  // A current stage of 2 means that stage 1 is won.
  GameDatas::SetStageCurrent(2);
  Start();
  Tap("Title/Continue");
  EXPECT_EQ(Scenes::Current(), kMenuScene);
  EXPECT_FALSE(CurtainShows());
}

TEST_F(SceneSwitchTest, TheLastSceneAskedForLoadsEvenIfTheGamePausesMeanwhile) {
  Start();
  LoadingManager::LoadScene(kMenuScene);
  Step(10);
  LoadingManager::LoadScene(kPlayScene);
  // A time scale of zero must not stop the load, and the play scene must replace the menu asked
  // for ten frames earlier.
  TimeGame::SetTimeScalePauseGame(0);
  WaitForScene(kPlayScene, 25);
}

TEST_F(SceneSwitchTest, PlayingAgainKeepsTheModeAndTheMenuGoesBackToTheNormalOne) {
  GameSetup::Current().gameMode = GameMode::endless;
  StartAt(std::string(kPlayScene));
  // Counting starts after the first scene is up: one for the run's reload, two for the menu, three
  // for the menu's reload.
  int loads = 0;
  Scenes::OnLoaded().Add(kNoOwner, [&loads] { ++loads; });
  LoadingManager::Reload();
  WaitUntil("the run to load again", [&loads] { return loads == 1; });
  EXPECT_EQ(Scenes::Current(), kPlayScene);
  EXPECT_EQ(GameSetup::Current().gameMode, GameMode::endless);

  StartAt(std::string(kMenuScene));
  LoadingManager::Reload();
  EXPECT_EQ(GameSetup::Current().gameMode, GameMode::normal);
  WaitUntil("the menu to load again", [&loads] { return loads == 3; });
  EXPECT_EQ(Scenes::Current(), kMenuScene);
}

TEST_F(SceneSwitchTest, TheGraphicsQualityAppliesAtLaunchAndInLaterScenes) {
  GameDatas::SetGraphic(1);
  StartAt("GamePlay");
  EXPECT_EQ(Screen::ResolutionScale(), 0.7F);
  // No scene loads between this and the check, so the change must apply at once.
  GameDatas::SetGraphic(3);
  EXPECT_EQ(Screen::ResolutionScale(), 1);
}

}  // namespace
}  // namespace tf
