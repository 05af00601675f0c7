/*
 * Checks the guided lessons of the menu: a hand points at a button, the player taps it, and the
 * next step follows. Tests set the stage that decides which lesson is due, open the menu, and go
 * through the buttons with Follow, which checks the hand before tapping where it points. Relaunch
 * stands for quitting, so that what a half-finished lesson leaves in the save is tested too.
 * Guides that do not start by themselves at the chosen stage are run through Teach.
 */
#include "core/catalogue/drone_database.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/scenes/loading_manager.h"
#include "engine/scenes.h"
#include "engine/ui/ui.h"
#include "menu/equipment/owned_item.h"
#include "menu/heroes/roster.h"
#include "menu/tutorial/tutorial_stage.h"
#include "online/sign_in/service_manager.h"
#include "platform/store.h"
#include "playtest/player/run_player.h"
#include "playtest/quiet_menu.h"
#include "support/game_test.h"

namespace tf {
namespace {

class LessonsTest : public GameTest {
 protected:
  // The stage is saved before the menu starts, because the lesson is chosen from it.
  void OpenAtStage(int stage) {
    GameDatas::SetStageCurrent(stage);
    StartInQuietMenu(*this);
  }
  /// Expects the hand on `button`, and taps where it points.
  void Follow(std::string_view button) {
    // A failed ASSERT leaves only this helper, so the test goes on with its next step; the button
    // name in the message tells where the chain first broke.
    ASSERT_TRUE(WaitFor("Guide/Hand")) << button;
    ASSERT_TRUE(Find(button)) << button;
    ASSERT_LT(Distance(Find("Guide/Hand")->Position(), Find(button)->Position()), 0.1F) << button;
    // Taps the screen point under the hand instead of the button itself, so anything lying over
    // the button would take the tap, as it would for a player.
    TapAt(Ui::ScreenPointOf(*Find("Guide/Hand")));
    Step(2);
  }
  void ExpectNoHint() {
    // A second passes first, because a hint that is still on its way would otherwise be missed.
    StepSeconds(1);
    EXPECT_FALSE(Find("Guide/Hand") || Find("Guide/Shade"));
  }
  static void Teach(Routine (GameMenu_Tutorial_Stage::*lesson)()) {
    auto* driver = Find("Tutorial")->Get<GameMenu_Tutorial_Stage>();
    // Calling through the member pointer creates the routine, and Run hands it to the tutorial
    // object, which carries it on over later frames. The Tutorial object must already exist, so
    // the menu has to be open.
    driver->Run((driver->*lesson)());
  }

  const HeroDatabase& hero = Roster::Hero(HeroID::hero1);
};

TEST_F(LessonsTest, ANewPlayerIsLedFromTheFirstVictoryToStageTwo) {
  StartAt(std::string(kPlayScene));
  // The bot has to win for real: the quests and the next stage come from the result of the run.
  ASSERT_EQ(RunPlayer(*this, PlayerKind::bot).Play(600).outcome, RunOutcome::won);
  Tap("BoardVictory/Home");
  ASSERT_TRUE(WaitForScene(kMenuScene));
  // The lesson must hold back while boards are still open over the menu.
  ExpectNoHint();
  // The win completes a second quest, which makes the quest board open too.
  for (const auto* board : {"BoardQuest", "BoardDailyGift"}) Tap(std::string(board) + "/Close");
  WaitFor("Description");
  // During the lesson, taps beside the hand must lead nowhere. The tap goes to a screen point, so
  // that whatever covers the button can catch it.
  TapAt(Ui::ScreenPointOf(*Find("ButtonShop")));
  EXPECT_FALSE(Find("TabShop"));
  for (const auto* button : {"ButtonHeroes", "ButtonUpgrade", "DamageSkill/Raise"}) Follow(button);
  EXPECT_EQ(hero.GetLevelSkill(HeroDatabase::kDamageSkill), 1);
  Tap("BoardHeroInfomation/Close");
  for (const auto* button : {"ButtonHome", "Stage2", "BoardSelectLevel/ButtonPlay"}) Follow(button);
  WaitForScene(kPlayScene);
  EXPECT_EQ(GameSetup::Current().stageSelected, 2);
  // Stage two again after the lesson has been followed to its end: it must not be given twice.
  OpenAtStage(2);
  ExpectNoHint();
}

TEST_F(LessonsTest, QuittingMidwayNeverLeavesAHintThatCannotBeFollowed) {
  OpenAtStage(2);
  Follow("ButtonHeroes");
  Relaunch();
  OpenAtStage(2);
  // Quitting after the first step saved no progress, so the lesson starts again from its first
  // button.
  for (const auto* button : {"ButtonHeroes", "ButtonUpgrade", "DamageSkill/Raise"}) Follow(button);
  // Moves the skill point from damage to health. A hand on the damage skill could not be followed
  // now, so the lesson has to go straight on to the stage.
  Tap("Reset");
  Tap("HealthSkill/Raise");
  Relaunch();
  OpenAtStage(2);
  Follow("Stage2");
  EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::menu_stage_2));
}

TEST_F(LessonsTest, QuittingAfterAnyStepLeavesASaveThatReachesStageTwo) {
  const std::string_view steps[] = {"ButtonHeroes", "ButtonUpgrade", "DamageSkill/Raise", "BoardHeroInfomation/Close",
                                    "ButtonHome",   "Stage2"};
  // The bound is inclusive: 0 quits before the first step and 6 after the last, which makes seven
  // rounds.
  for (size_t quitAfter = 0; quitAfter <= std::size(steps); ++quitAfter) {
    // The store is emptied before the relaunch, so that each round starts as a new player with
    // nothing kept from the last.
    Store::Current().DeleteAll();
    Relaunch();
    OpenAtStage(2);
    for (size_t step = 0; step < quitAfter; ++step) {
      // The hand does not point at the close button, so this step is an ordinary tap.
      if (steps[step].ends_with("Close")) {
        Tap(steps[step]);
      } else {
        Follow(steps[step]);
      }
    }
    Relaunch();
    OpenAtStage(2);
    // Follows the hand where there is one, and otherwise goes straight for the stage.
    for (int tap = 0; tap < 10; ++tap) {
      StepSeconds(1);
      // The stage has started. Without leaving here, the next tap would look for menu buttons in
      // another scene.
      if (Scenes::Current() != kMenuScene) break;
      if (Find("Guide/Hand")) {
        TapAt(Ui::ScreenPointOf(*Find("Guide/Hand")));
      } else if (Find("BoardHeroInfomation")) {
        // An open board covers the buttons behind it, so it is dealt with before the tab buttons
        // are tried.
        Tap("BoardHeroInfomation/Close");
      } else if (Find("BoardSelectLevel")) {
        Tap("BoardSelectLevel/ButtonPlay");
      } else {
        Tap(Find("Stage2") ? "Stage2" : "ButtonHome");
      }
    }
    ASSERT_TRUE(WaitForScene(kPlayScene)) << quitAfter;
    EXPECT_EQ(GameSetup::Current().stageSelected, 2) << quitAfter;
    // None of the other branches spends a skill point, so in the rounds that quit before the raise
    // the hand must have led to it, and in the later ones it must not have been asked for again.
    EXPECT_EQ(Roster::Hero(HeroID::hero1).GetLevelSkill(HeroDatabase::kDamageSkill), 1) << quitAfter;
  }
}

TEST_F(LessonsTest, TheMapCannotBeDraggedAwayBeforeTheHandComes) {
  // With the damage skill raised, the first half of the lesson is behind the player and the hand
  // goes directly to the stage.
  hero.SetLevelSkill(HeroDatabase::kDamageSkill, 1);
  OpenAtStage(2);
  Step(3);
  // Drags the map in the short time before the hand appears. The stage must still be where the
  // hand points.
  Drag({540, 1500}, {540, 400}, 4);
  Follow("Stage2");
  EXPECT_TRUE(Find("BoardSelectLevel"));
}

TEST_F(LessonsTest, TheProfileLessonEndsAtTheBoardForAPlayerWhoIsNotSignedIn) {
  OpenAtStage(4);
  ASSERT_FALSE(ServiceManager::IsSignInService());
  Follow("ButtonProfile");
  ExpectNoHint();
  // Without a sign-in there is nothing to back up, so opening the board already completes the
  // lesson.
  EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::backup));
  Tap("BoardProfile/Close");
}

TEST_F(LessonsTest, TheProfileLessonLeadsASignedInPlayerToTheBackup) {
  OpenAtStage(4);
  ServiceManager::SignInService({});
  Follow("ButtonProfile");
  // For a signed-in player the first step is not enough; the lesson counts as done only after the
  // backup button.
  EXPECT_FALSE(GameDatas::IsClearTutorial(TutorialID::backup));
  Follow("BoardProfile/Backup");
  ExpectNoHint();
  EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::backup));
  Tap("ConfirmPopup/Cancel");
}

TEST_F(LessonsTest, TheDroneAndEquipmentGuidesLeadToTheirChoice) {
  const DroneDatabase& drone = *ResourcesData::GetDroneDatabases()[1];
  drone.Unlock();
  ResourcesData::GetEquipmentDatabase(EquipmentID::gun)->Grant(1);
  // The wheel outranks the gun and is therefore Item#1, the one the guide leads to. It is also
  // last among all saved items, which is why back() is checked below.
  ResourcesData::GetEquipmentDatabase(EquipmentID::wheel)->Grant(2);
  OpenAtStage(3);
  ExpectNoHint();

  Teach(&GameMenu_Tutorial_Stage::IESelectEquipment);
  for (const auto* button : {"ButtonHeroes", "ButtonPageEquipment", "Item#1", "Equip"}) Follow(button);
  ExpectNoHint();
  EXPECT_TRUE(OwnedItem::All().back().property().isPlaced());
  EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::select_equipment));

  Teach(&GameMenu_Tutorial_Stage::IESelectDrone);
  // Starts at the page button, as the heroes tab is still open from the equipment guide.
  for (const auto* button : {"ButtonPageDrones", "DroneCard#2", "Select"}) Follow(button);
  ExpectNoHint();
  EXPECT_TRUE(drone.used());
}

TEST_F(LessonsTest, AGuideWhoseItemIsGoneLetsThePlayerGo) {
  const EquipmentDatabase& gun = *ResourcesData::GetEquipmentDatabase(EquipmentID::gun);
  gun.Grant(1);
  OpenAtStage(3);
  Teach(&GameMenu_Tutorial_Stage::IESelectEquipment);
  Follow("ButtonHeroes");
  // Takes the item away in the middle of the guide, after its first step. The guide must then end
  // rather than wait for a tile that never comes.
  gun.SetEquipments({});
  Follow("ButtonPageEquipment");
  // The shop opens only if nothing is left over the menu to catch the tap.
  Tap("ButtonShop");
  EXPECT_TRUE(Find("TabShop"));
}

}  // namespace
}  // namespace tf
