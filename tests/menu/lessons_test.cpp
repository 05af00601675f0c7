#include "core/catalogue/drone_database.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/scenes/loading_manager.h"
#include "engine/ui/ui.h"
#include "menu/equipment/owned_item.h"
#include "menu/heroes/roster.h"
#include "menu/tutorial/tutorial_stage.h"
#include "online/sign_in/service_manager.h"
#include "playtest/quiet_menu.h"
#include "support/game_test.h"

namespace tf {
namespace {

class LessonsTest : public GameTest {
 protected:
  void OpenAtStage(int stage) {
    GameDatas::SetStageCurrent(stage);
    StartInQuietMenu(*this);
  }
  /// Expects the hand on `button`, and taps where it points.
  void Follow(std::string_view button) {
    ASSERT_TRUE(WaitFor("Guide/Hand")) << button;
    ASSERT_TRUE(Find(button)) << button;
    ASSERT_LT(Distance(Find("Guide/Hand")->Position(), Find(button)->Position()), 0.1F) << button;
    TapAt(Ui::ScreenPointOf(*Find("Guide/Hand")));
    Step(2);
  }
  void ExpectNoHint() {
    StepSeconds(1);
    EXPECT_FALSE(Find("Guide/Hand") || Find("Guide/Shade"));
  }
  static void Teach(Routine (GameMenu_Tutorial_Stage::*lesson)()) {
    auto* driver = Find("Tutorial")->Get<GameMenu_Tutorial_Stage>();
    driver->Run((driver->*lesson)());
  }

  const HeroDatabase& hero = Roster::Hero(HeroID::hero1);
};

TEST_F(LessonsTest, ANewPlayerIsLedFromTheFirstVictoryToStageTwo) {
  GameDatas::SetStageCurrent(2);
  StartAt(std::string(kMenuScene));
  ExpectNoHint();
  Tap("BoardDailyGift/Close");
  WaitFor("Description");
  TapAt(Ui::ScreenPointOf(*Find("ButtonShop")));
  EXPECT_FALSE(Find("TabShop"));
  for (const auto* button : {"ButtonHeroes", "ButtonUpgrade", "DamageSkill/Raise"}) Follow(button);
  EXPECT_EQ(hero.GetLevelSkill(HeroDatabase::kDamageSkill), 1);
  Tap("BoardHeroInfomation/Close");
  for (const auto* button : {"ButtonHome", "Stage2", "BoardSelectLevel/ButtonPlay"}) Follow(button);
  WaitForScene(kPlayScene);
  EXPECT_EQ(GameSetup::Current().stageSelected, 2);
  OpenAtStage(2);
  ExpectNoHint();
}

TEST_F(LessonsTest, QuittingMidwayNeverLeavesAHintThatCannotBeFollowed) {
  OpenAtStage(2);
  Follow("ButtonHeroes");
  Relaunch();
  OpenAtStage(2);
  for (const auto* button : {"ButtonHeroes", "ButtonUpgrade", "DamageSkill/Raise"}) Follow(button);
  Tap("Reset");
  Tap("HealthSkill/Raise");
  Relaunch();
  OpenAtStage(2);
  Follow("Stage2");
  EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::menu_stage_2));
}

TEST_F(LessonsTest, TheMapCannotBeDraggedAwayBeforeTheHandComes) {
  hero.SetLevelSkill(HeroDatabase::kDamageSkill, 1);
  OpenAtStage(2);
  Step(3);
  Drag({540, 1500}, {540, 400}, 4);
  Follow("Stage2");
  EXPECT_TRUE(Find("BoardSelectLevel"));
}

TEST_F(LessonsTest, TheProfileLessonEndsAtTheBoardForAPlayerWhoIsNotSignedIn) {
  OpenAtStage(4);
  ASSERT_FALSE(ServiceManager::IsSignInService());
  Follow("ButtonProfile");
  ExpectNoHint();
  EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::backup));
  Tap("BoardProfile/Close");
}

TEST_F(LessonsTest, TheProfileLessonLeadsASignedInPlayerToTheBackup) {
  OpenAtStage(4);
  ServiceManager::SignInService({});
  Follow("ButtonProfile");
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
  ResourcesData::GetEquipmentDatabase(EquipmentID::wheel)->Grant(2);
  OpenAtStage(3);
  ExpectNoHint();

  Teach(&GameMenu_Tutorial_Stage::IESelectEquipment);
  for (const auto* button : {"ButtonHeroes", "ButtonPageEquipment", "Item#1", "Equip"}) Follow(button);
  ExpectNoHint();
  EXPECT_TRUE(OwnedItem::All().back().property().isPlaced());
  EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::select_equipment));

  Teach(&GameMenu_Tutorial_Stage::IESelectDrone);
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
  gun.SetEquipments({});
  Follow("ButtonPageEquipment");
  Tap("ButtonShop");
  EXPECT_TRUE(Find("TabShop"));
}

}  // namespace
}  // namespace tf
