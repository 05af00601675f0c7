/*
 * Checks the profile board, the name and flag in the top bar, the restore button and the gift
 * codes. Values go into the save first and are then read from the texts and images of the boards.
 * Flags come from a small local server, and gift codes are handed to the board directly, so no
 * outside service is needed. Where an action reloads the menu, a Ref to an object of the old menu
 * tells when that object is gone.
 */
#include "core/catalogue/game_settings.h"
#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/util/streaming_assets.h"
#include "engine/settings.h"
#include "menu/profile/board_profile.h"
#include "menu/settings/board_gift_code.h"
#include "menu_test.h"
#include "online/sign_in/service_manager.h"
#include "playtest/sample_rivals.h"
#include "support/loopback_server.h"

namespace tf {
namespace {

class ProfileBoard : public MenuTest {
 protected:
  // The reference points into the open board and is good only as long as that board exists; a test
  // that reloads the menu must hold a Ref instead.
  ProfileTable& OpenProfile() {
    Open();
    Tap("ButtonProfile");
    return *Find("BoardProfile")->Get<BoardProfile>()->profileTable;
  }
  // Tells a flag by its sprite having no name: the picture in place before any country is chosen
  // has one, a flag that was loaded has none. The object must be on screen, as Find is not checked
  // here.
  static bool ShowsAFlag(std::string_view name) { return Find(name)->Get<Image>()->sprite.name().empty(); }
};

TEST_F(ProfileBoard, ShowsTheSave) {
  GameDatas::SetPlayerLevel(3);
  GameDatas::SetPlayerExp(500);
  GameDatas::SetGold(77);
  GameDatas::SetGem(12);
  GameDatas::UnlockHero(HeroID::hero2);
  GameDatas::SetLevelHero(HeroID::hero2, 14);
  ProfileTable& table = OpenProfile();
  SignIn(*this);
  // The board was opened before the sign-in. Closing and opening it again must fill the same table
  // anew, which is why the reference is still used below.
  Tap("BoardProfile/Close");
  Tap("ButtonProfile");

  EXPECT_EQ(table.levelText->text, "Level 3");
  // 500 of the 800 experience points that level 3 asks for.
  EXPECT_FLOAT_EQ(table.expBar->fillAmount, 0.625F);
  EXPECT_EQ(table.stageText->text, "Stage: <color=#FFEB04FF>3</color>");
  EXPECT_EQ(table.starText->text, "Stars: <sprite name=star> 2");
  EXPECT_EQ(table.goldText->text, "Gold: <sprite name=gold_icon> 77");
  EXPECT_EQ(table.gemText->text, "Gems: <sprite name=gem_icon> 12");
  std::vector<std::string> levels;
  for (const auto* cell : table.Object().GetAllInChildren<CharacterProfileItem>()) {
    // A locked hero or drone has no level text, so an empty text and the lock must go together.
    EXPECT_EQ(cell->lockedObj->IsActive(), cell->levelText->text.empty());
    levels.push_back(cell->levelText->text);
  }
  EXPECT_EQ(levels.size(), ResourcesData::GetHeroDatabases().size() + ResourcesData::GetDroneDatabases().size());
  // Drops the locked ones, leaving the starting hero at level 1 and the second hero at level 14.
  std::erase(levels, "");
  EXPECT_THAT(levels, testing::ElementsAre("Lv.1", "Lv.14"));

  Tap("BoardProfile/Copy");
  EXPECT_EQ(desktop.clipboard, Device::UniqueId());
}

TEST_F(ProfileBoard, SavesEveryNameButAnEmptyOne) {
  GameDatas::SetPlayerName("Al");
  OpenProfile();
  Tap("BoardProfile/Name");
  // The first backspace leaves "A", which is saved. The second leaves nothing, which is not, so
  // the save still says "A" while the field is empty.
  for (int letter = 0; letter < 2; ++letter) PressKey(Key::backspace);
  EXPECT_EQ(GameDatas::playerName(), "A");
  // The field was empty, so the name does not begin with the old "A". The accented letters take
  // more than one byte each and must survive typing and saving.
  Type("Íñigo");
  EXPECT_EQ(GameDatas::playerName(), "Íñigo");
  EXPECT_EQ(TextOf("TopBar/PlayerName"), "Íñigo");
}

TEST_F(ProfileBoard, TheTopBarShowsTheSignedInNameUnlessOneIsSaved) {
  // With no name saved and nobody signed in, the bar shows the word for profile in the current
  // language. English comes last and stays set for the rest of the test.
  for (const auto& [language, name] : {std::pair("Spanish", "Perfil"), {"English", "Profile"}}) {
    LanguageManager::SetLanguage(language);
    Open();
    EXPECT_EQ(TextOf("TopBar/PlayerName"), name);
  }
  SignIn(*this);
  EXPECT_EQ(TextOf("TopBar/PlayerName"), ServiceManager::GetUser().userName);
  GameDatas::SetPlayerName("Al");
  // Signs in a second time with a name in the save: the saved name must win over the one from the
  // account.
  SignIn(*this);
  EXPECT_EQ(TextOf("TopBar/PlayerName"), "Al");
}

TEST_F(ProfileBoard, TheCountryListGoesOnWhereItWasClosedAndChangesBothFlags) {
  OpenProfile();
  EXPECT_FALSE(ShowsAFlag("TopBar/Flag"));
  Tap("BoardProfile/Country");
  Tap("PopupNational/Country#2");
  EXPECT_EQ(CountryName(GameDatas::national()), "AF");
  EXPECT_FALSE(Shows("PopupNational"));
  // The flag images arrive some frames after the choice, so both are waited for rather than
  // checked at once.
  WaitUntil("the flags", [] { return ShowsAFlag("TopBar/Flag") && ShowsAFlag("BoardProfile/Flag"); });

  Tap("BoardProfile/Country");
  // One frame for each country gives the list time to fill up after it is opened again. The count
  // below then shows that no entry is missing and that none was added twice from the first
  // opening.
  Step(kCountryCount);
  EXPECT_EQ(Find("PopupNational/Content")->ChildCount(), kCountryCount + 1);
  EXPECT_EQ(TextOf("PopupNational/Country#250"), CountryName(CountryFromNumber(kCountryCount)));
}

TEST_F(ProfileBoard, ASlowFlagDoesNotReplaceALaterOne) {
  NationalFlag& flag = *OpenProfile().flag;
  // The server is a local object and answers with a real image, so the download succeeds and could
  // replace the picture if it were not ignored.
  const Server host(Http("200 OK", Files::Read(Files::AssetDir() / "flags/vn.png").value()));
  Settings::Current().flagUrl = host.Url();
  flag.Setup(ParseCountryCode("VN"));
  // The second choice is made while the first flag is still being fetched. The check comes only
  // after that image has been stored, as before then it would pass without proving anything.
  flag.Setup(CountryCode::none);
  // The host lives in real time, in which frames pass quickly.
  WaitUntil(
      "the download", [] { return StreamingAssets::LoadDatas("NationalIcon", "VN").has_value(); }, 100 * kPatience);
  EXPECT_FALSE(ShowsAFlag("BoardProfile/Flag"));
}

TEST_F(ProfileBoard, RecoveringOnlyReloadsTheMenu) {
  GameDatas::SetGold(77);
  // A Ref turns false once its object is destroyed, so this one marks the moment the old menu is
  // gone.
  const Ref<ProfileTable> table = &OpenProfile();
  Tap("BoardProfile/Recover");
  Tap("ConfirmPopup/Ok");
  WaitUntil("a new menu", [&] { return !table; });
  EXPECT_EQ(GameDatas::Gold(), 77);
}

TEST_F(ProfileBoard, TheRestoreButtonSignsInOnlyANewPlayerAndStaysHidden) {
  // Stage 3 comes first, while nobody is signed in yet. Only stage 1 counts as a new player, and
  // only there may the button sign in.
  for (const int stage : {3, 1}) {
    GameDatas::SetStageCurrent(stage);
    Open();
    Tap("ButtonSettings");
    StepSeconds(1);
    EXPECT_EQ(ServiceManager::IsSignInService(), stage == 1);
    EXPECT_FALSE(Shows("ButtonRecover"));
  }
}

class GiftCodes : public MenuTest {
 protected:
  // Starts the menu afresh on each call, so a second call in one test gets a new board and not the
  // one used before.
  BoardGiftCode& OpenBoard() {
    Open();
    Tap("ButtonSettings");
    Tap("BoardSettings/GiftCode");
    return *Find("BoardGiftCode")->Get<BoardGiftCode>();
  }
  // Types into the code field as a player would. The board stays open, so a test can redeem again
  // or look at the notice; the frames at the end leave time for it.
  void Redeem(const std::string& code) {
    Tap("BoardGiftCode/Code");
    Type(code);
    Tap("Redeem");
    Step(5);
  }
};

TEST_F(GiftCodes, AnEmptyCodeSignsInAndIsRefusedAndAnyOtherGetsNoAnswer) {
  Settings::Current().testCode = "";
  OpenBoard();
  Redeem("");
  EXPECT_TRUE(ShowsText("Gift code not available."));
  EXPECT_FALSE(GameSettings::OpenMap());
  // Closes the notice, so that the check after the next code cannot find the old one.
  PressKey(Key::escape);
  Redeem("A_B");
  EXPECT_FALSE(Shows("NoticePopup"));
  Tap("BoardGiftCode/Close");
}

TEST_F(GiftCodes, OnlyTheExactTestCodeTurnsTheSwitchesOn) {
  Settings::Current().testCode = "OPEN#1";
  OpenBoard();
  // The test code sits inside a longer text. A search for it would match, so this shows that the
  // whole text is compared.
  Redeem("xOPEN#1_2");
  EXPECT_FALSE(GameSettings::OpenMap() || ServiceManager::IsSignInService());

  const Ref<BoardGiftCode> board = &OpenBoard();
  Redeem("OPEN#1");
  // The right code reloads the menu, which destroys the board; the switches are read after that.
  WaitUntil("a new menu", [&] { return !board; });
  EXPECT_TRUE(GameSettings::OpenMap() && GameSettings::TestService() && GameSettings::TestButton());
}

TEST_F(GiftCodes, AUsedUpCodeIsRefusedAndOnlyReadableActionsPay) {
  BoardGiftCode& board = OpenBoard();
  SignIn(*this);
  // Hands over a loaded code as if a server had answered. Its single use has gone to another
  // player, so it has expired.
  board.OnCodeLoaded(GiftCode{.max = 1, .received = {{"other", ""}}});
  EXPECT_TRUE(ShowsText("Gift code has expired."));
  // The code is just as used up, but this time by the player, and the notice says so: the player's
  // own receipt counts before the limit.
  board.OnCodeLoaded(GiftCode{.max = 1, .received = {{BoardGiftCode::id(), ""}}});
  EXPECT_TRUE(ShowsText("You have already received!"));

  // Only "500" gold and "20" gems pay. "12x" is not a whole number, 99999999999 is beyond a 32-bit
  // int, and "hat" is no known reward. One bad entry must not stop those after it. Both purses
  // start at 0, so the totals are exact.
  board.HandleAction({{"gold", "12x"}, {"gold", "500"}, {"gem", "99999999999"}, {"hat", "1"}, {"gem", "20"}});
  EXPECT_EQ(GameDatas::Gold(), 500);
  EXPECT_EQ(GameDatas::Gem(), 20);
}

}  // namespace
}  // namespace tf
