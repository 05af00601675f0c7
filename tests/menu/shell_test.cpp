/*
 * Drives the menu as a player would, by tapping named controls, and checks which tabs, boards and
 * popups show afterwards. A test first puts the save, the settings or the test clock into some
 * state and then brings the menu up, since much of what the menu offers is decided by that state.
 * Results are read both from the screen and from the static stores behind it, such as GameDatas,
 * AudioManager and Screen.
 */
#include "core/boards/board_uis.h"
#include "core/catalogue/game_settings.h"
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "core/sound/audio_manager.h"
#include "engine/render/screen.h"
#include "engine/settings.h"
#include "menu/menu_test.h"
#include "menu/shell/menu.h"
#include "platform/clock.h"
#include "playtest/quiet_menu.h"

namespace tf {
namespace {

using ShellTest = MenuTest;

TEST_F(ShellTest, OneTabShowsAtATime) {
  Open();
  EXPECT_TRUE(Shows("TabHome"));
  Tap("ButtonVehicles");
  EXPECT_TRUE(Shows("TabVehicles"));
  EXPECT_FALSE(Shows("TabHome"));

  // This tab is refused with a notice, and tabSelected must stay on the tab that was current
  // before.
  Menu::Instance->SelectTab(7);
  EXPECT_TRUE(Shows("NoticePopup"));
  EXPECT_EQ(Menu::Instance->tabSelected->name, "TabVehicles");
}

TEST_F(ShellTest, EveryBoardOpensByItsButtonAndClosesAgain) {
  ReachStage(5);
  Open();
  const std::pair<std::vector<std::string>, std::string> routes[] = {{{"Stage5"}, "BoardSelectLevel"},
                                                                     {{"ButtonEndless"}, "BoardPlayEndless"},
                                                                     {{"ButtonFightboss"}, "BoardPlayFightboss"},
                                                                     {{"GoldCounter"}, "BoardShop"},
                                                                     {{"ButtonQuests"}, "BoardQuest"},
                                                                     {{"ButtonDailyGift"}, "BoardDailyGift"},
                                                                     {{"ButtonLadder"}, "BoardAdsReward"},
                                                                     {{"ButtonSettings", "Language"}, "BoardLanguage"},
                                                                     {{"Feedback"}, "BoardFeedback"},
                                                                     {{"Rate"}, "BoardRateStore"},
                                                                     {{}, "BoardSettings"}};
  // The rows build on one another. ButtonSettings is tapped once, on the way to the language
  // board, and BoardSettings then stays open for the Feedback and Rate rows. The last row has no
  // taps because it merely closes that board, so moving a row breaks the ones after it.
  for (const auto& [taps, board] : routes) {
    for (const std::string& control : taps) Tap(control);
    Tap(board + "/Close");
    EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening(board)) << board;
  }
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening());
}

TEST_F(ShellTest, DueBoardsStackWithTheQuestsOnTop) {
  Enter();
  EXPECT_TRUE(Shows("BoardDailyGift")) << "the first visit only schedules the rating, and one quest is too few";

  // Thirty-one minutes bring the scheduled rating due, and the stage win gives the quest board
  // enough to open. The loop closes the boards from the top down, which is the stacking order
  // under test.
  clock.Advance(TimeSpan::FromMinutes(31));
  QuestValue::SetCountStageWin(1);
  Enter();
  for (const std::string board : {"BoardQuest", "BoardRate", "BoardDailyGift"}) Tap(board + "/Close");

  // Ten minutes are too few for the closed rating board to come back.
  clock.Advance(TimeSpan::FromMinutes(10));
  Enter();
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening("BoardRate"));
}

TEST_F(ShellTest, ADefeatLeadsAPoorPlayerToTheUpgradeTreeOnce) {
  GameDatas::SetRemindUpgradeHero(true);
  Enter();
  ASSERT_TRUE(Shows("BoardDailyGift")) << "due too, and opened beneath the reminder";
  Tap("PopupRemindUpgrade/Upgrade");
  EXPECT_TRUE(Shows("TabGeneralUpgrade"));
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening()) << "nothing stays over the tree";
  Open();
  EXPECT_FALSE(Shows("PopupRemindUpgrade"));
}

TEST_F(ShellTest, ModesAppearWithProgress) {
  for (int stage = 2; stage <= 5; ++stage) {
    ReachStage(stage);
    Open();
    // Shows yields a bool, so the sum counts buttons: none at stage 2, one at 3, two at 4 and all
    // three at 5.
    EXPECT_EQ(Shows("ButtonEndless") + Shows("ButtonFightboss") + Shows("ButtonArena"), stage - 2);
  }
}

TEST_F(ShellTest, VolumesAndTheLanguageAreKept) {
  Open();
  Tap("ButtonSettings");
  Tap("Music/Slider");
  EXPECT_NEAR(AudioManager::VolumeMusic(), 0.5, 0.01);
  EXPECT_EQ(AudioManager::VolumeSound(), 1);
  Tap("low");
  EXPECT_LT(Screen::ResolutionScale(), 1);
  Tap("Language");
  Tap("Spanish");
  // Picking a language reloads the menu, so the old board has to be gone before the restart.
  WaitUntil("the reloaded menu", [] { return !Shows("BoardLanguage"); });

  Restart();
  EXPECT_EQ(TextOf("ButtonShop"), "Tienda");
  EXPECT_NEAR(AudioManager::VolumeMusic(), 0.5, 0.01);
  EXPECT_EQ(Screen::ResolutionScale(), 1);
}

TEST_F(ShellTest, TheGraphicsChoiceShowsAsItStandsInEveryLaterMenu) {
  Open();
  Tap("ButtonSettings");
  Tap("low");
  Tap("Language");
  Tap("English");
  WaitUntil("the reloaded menu", [] { return !Shows("BoardLanguage"); });
  Step();
  Board_UIs::Instance->CloseBoard();
  Tap("ButtonSettings");
  EXPECT_TRUE(Shows("low/Lit"));
  Tap("high");
  EXPECT_EQ(Screen::ResolutionScale(), 1);
}

TEST_F(ShellTest, APoorMarkLeadsToFeedbackAndAGoodOneToTheStore) {
  Settings::Current().storeUrl = "https://store.example";
  Settings::Current().feedbackRecipients = {"team@example.org"};
  Open();
  // Star3 has to come first: the check at the top of the second round then proves that a mark of
  // three leaves rateOnStore unset, while Star4 sets it.
  for (const std::string star : {"Star3", "Star4"}) {
    EXPECT_FALSE(GameDatas::rateOnStore());
    Board_UIs::Instance->OpenBoard("BoardRate");
    EXPECT_FALSE(Shows("BoardRate/Ok"));
    Tap("BoardRate/" + star);
    Tap("BoardRate/Ok");
    if (star == "Star3") Tap("BoardFeedback/Bug");
  }
  EXPECT_TRUE(GameDatas::rateOnStore());
  EXPECT_THAT(desktop.openedUrls,
              testing::ElementsAre(testing::StartsWith("mailto:team"), testing::StartsWith("https://store.example")));
}

TEST_F(ShellTest, TheUpArrowGivesGoldOnlyInTestMode) {
  Open();
  // Each mode gets two presses. The final 2000 means that the first two gave nothing and the last
  // two gave 1000 apiece.
  for (const bool testMode : {false, true}) {
    GameSettings::SetValue(false, false, testMode);
    PressKey(Key::upArrow);
    PressKey(Key::upArrow);
  }
  EXPECT_EQ(GameDatas::Gold(), 2000);
  EXPECT_EQ(TextOf("GoldCounter"), "2000");
}

}  // namespace

}  // namespace tf
