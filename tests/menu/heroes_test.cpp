/*
 * Plays the heroes tab, the hero and team boards and the drone page through taps, and checks the
 * save behind them. Each test sets gold, gems, levels or unlocks first, opens the tab, and reads
 * the results back through the catalogue records, which answer from the save. Purses are filled to
 * exact prices, so that what remains shows what was charged. A few tests call TabHeroes directly,
 * to reach its actions without going through a button.
 */
#include "core/catalogue/drone_database.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/save/save_prefs.h"
#include "core/scenes/loading_manager.h"
#include "menu/heroes/roster.h"
#include "menu/heroes/tab_heroes.h"
#include "menu/menu_test.h"

namespace tf {
namespace {

class HeroesTest : public MenuTest {
 protected:
  void OpenTab() {
    Open();
    Tap("ButtonHeroes");
    Step(2);
  }
  // Opens the list of cards for a team slot and chooses one. The list must open on the first tap,
  // as the card belongs to it.
  void Pick(std::string_view slot, std::string_view card) {
    Tap(slot);
    Tap(card);
  }

  // References to the catalogue records, so a change made by the menu shows up in the next call on
  // them.
  const HeroDatabase& first = Roster::Hero(HeroID::hero1);
  const HeroDatabase& second = Roster::Hero(HeroID::hero2);
};

TEST_F(HeroesTest, AHeroIsUnlockedLevelledAndSelected) {
  OpenTab();
  Tap("HeroCard#2");
  EXPECT_FALSE(Shows("ButtonSelect") || Shows("PageHeroes/Selected"));
  Tap("ButtonUnlock");
  // The hero is still locked, so this must not spend a skill point; the check for 0 below relies
  // on it.
  Tap("DamageSkill/Raise");
  Tap("Unlock");
  // The fixture leaves no gems, so Unlock asks instead of unlocking, and Cancel must leave the
  // hero locked.
  Tap("ConfirmPopup/Cancel");
  EXPECT_FALSE(second.unlocked());
  EXPECT_EQ(second.GetLevelSkill(HeroDatabase::kDamageSkill), 0);

  // The odd remainders of 1 and 2 differ, so a charge to the wrong purse or a wrong price shows in
  // the final amounts. The upgrade price is read at the starting level and pays for one level
  // only.
  GameDatas::SetGem(second.priceUnlock + 1);
  GameDatas::SetGold(second.priceUpgrade() + 2);
  Tap("Unlock");
  Tap("LevelUp");
  EXPECT_TRUE(Shows("Success"));
  WaitUntil("the cheer to end", [] { return !Shows("Success"); });
  // With 2 gold left the second level cannot be paid for, so the confirmation comes up and the
  // level stays at 2.
  Tap("LevelUp");
  Tap("ConfirmPopup/Cancel");
  Tap("Select");
  Tap("BoardHeroInfomation/Close");
  EXPECT_EQ(GameDatas::Gem(), 1);
  EXPECT_EQ(GameDatas::Gold(), 2);
  EXPECT_EQ(TextOf("PageHeroes/Level/Value"), "2");
  EXPECT_TRUE(second.used());
  EXPECT_TRUE(Find("HeroCard#2")->Find("Used")->IsActive());

  // The first selection was made on the board; this one uses the button on the page.
  Tap("HeroCard#1");
  Tap("ButtonSelect");
  EXPECT_TRUE(first.used());
}

TEST_F(HeroesTest, ALockedHeroCannotBeSelectedAndALaterOneNotEvenSeen) {
  OpenTab();
  Tap("HeroCard#2");
  auto* tab = Find("TabHeroes")->Get<TabHeroes>();
  // ButtonSelect is not offered for a locked hero, so the actions are called directly. They must
  // refuse by themselves, not rely on a hidden button.
  tab->Select();
  tab->TeamMatch();
  EXPECT_TRUE(first.used());
  EXPECT_FALSE(Shows("BoardHeroTeam"));
  Tap("HeroCard#8");
  EXPECT_TRUE(ShowsText("Opens at stage"));
  // The tap on the later hero gives only the notice; the tab goes on showing the second hero.
  EXPECT_EQ(tab->database, &second);
}

TEST_F(HeroesTest, SkillPointsStopAtTheCapAndAtNoneAndComeBackOnReset) {
  // Level 11 gives 11 points, of which 9 are spent on damage. Of the four taps, the first brings
  // damage to its cap of 10, the second is refused by the cap, the third spends the last point on
  // the main skill, and the fourth finds no point left.
  first.SetLevel(11);
  first.SetLevelSkill(HeroDatabase::kDamageSkill, 9);
  OpenTab();
  Tap("ButtonUpgrade");
  for (const auto* button : {"DamageSkill/Raise", "DamageSkill/Raise", "MainSkill/Raise", "HealthSkill/Raise"})
    Tap(button);
  EXPECT_EQ(first.GetLevelSkill(HeroDatabase::kDamageSkill), 10);
  EXPECT_EQ(first.GetLevelSkill(HeroDatabase::kMainSkill), 1);
  EXPECT_EQ(first.GetLevelSkill(HeroDatabase::kHpSkill), 0);
  EXPECT_EQ(TextOf("Showcase/Damage/Value"), std::to_string(RoundToInt(first.GetData()->damage)));
  EXPECT_TRUE(Shows("MainSkill/Pips/Pip0") && !Shows("MainSkill/Pips/Pip1"));
  Tap("Reset");
  // All 11 points return, including the 9 that were set straight into the save.
  EXPECT_EQ(TextOf("Points/Value"), "11");
  EXPECT_FALSE(Shows("Pips/Pip0"));
}

TEST_F(HeroesTest, BadgesFollowTheGoldTheHeroShownAndTheTopLevel) {
  second.Unlock();
  OpenTab();
  EXPECT_FALSE(Shows("ButtonHeroes/Badge") || Shows("TabHeroes/Badge"));
  // Set while the tab is open: the badges must follow the gold without the menu being opened
  // again.
  GameDatas::SetGold(1'000'000);
  EXPECT_TRUE(Shows("ButtonHeroes/Badge") && Shows("ButtonUpgrade/Badge"));
  // The badge on a card marks a hero other than the one on show, whose own badge sits on
  // ButtonUpgrade. So it moves to the first card once the second hero is shown.
  EXPECT_EQ(Find("HeroCard/Badge")->Parent(), Find("HeroCard#2"));
  Tap("HeroCard#2");
  EXPECT_EQ(Find("HeroCard/Badge")->Parent(), Find("HeroCard#1"));
  // Both unlocked heroes must be at the top level, since either one that could still be raised
  // would keep the badge.
  first.SetLevel(HeroDatabase::kMaxLevel);
  second.SetLevel(HeroDatabase::kMaxLevel);
  EXPECT_FALSE(Shows("TabHeroes/Badge"));
  Tap("ButtonUpgrade");
  EXPECT_TRUE(Shows("Max") && !Shows("LevelUp"));
}

TEST_F(HeroesTest, NoHeroAndNoSlotAppearsTwiceInATeam) {
  using Team = std::vector<HeroTeamStruct>;
  OpenTab();
  Tap("ButtonTeam");
  Tap("Slot2");
  // A team is chosen from the other unlocked heroes, and so far there are none.
  EXPECT_TRUE(Shows("Nobody") && !Shows("TeamCard"));
  PressKey(Key::escape);

  second.Unlock();
  GameDatas::UnlockHero(HeroID::hero3);
  // The same hero is put into slot 2 and then slot 5. The save must hold a single record, moved to
  // slot 5, not two.
  Pick("Slot2", "TeamCard#1");
  Pick("Slot5", "TeamCard#1");
  EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::hero1), (Team{{HeroID::hero2, 5}}));
  // The third hero takes slot 5 and pushes the second out of the team; the second then goes to
  // slot 7. Each hero and each slot is used once.
  Pick("Slot5", "TeamCard#2");
  Pick("Slot7", "TeamCard#1");
  EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::hero1), (Team{{HeroID::hero3, 5}, {HeroID::hero2, 7}}));
  EXPECT_TRUE(ShowsText(">10<"));
  EXPECT_TRUE(Shows("Slot7/figure") && !Shows("Slot2/figure"));

  Tap("BoardHeroTeam/Close");
  Tap("HeroCard#2");
  Tap("ButtonTeam");
  EXPECT_FALSE(Shows("Ring/figure"));
  // Each hero has a team of its own: the second starts with none, and resetting it must leave the
  // two members of the first hero's team alone.
  Pick("Slot1", "TeamCard#1");
  Tap("Reset");
  EXPECT_TRUE(GameDatas::GetHeroesTeam(HeroID::hero2).empty());
  EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::hero1).size(), 2);
}

TEST_F(HeroesTest, ADroneIsUnlockedLevelledToItsLimitAndSelected) {
  const DroneDatabase& drone = *ResourcesData::GetDroneDatabases()[0];
  // One level below the limit, so a single purchase reaches it. The upgrade price is read after
  // this, at the level that will be paid for.
  drone.SetLevel(39);
  GameDatas::SetGem(drone.priceUnlock);
  GameDatas::SetGold(drone.priceUpgrade());
  OpenTab();
  Tap("ButtonPageDrones");
  Tap("DroneCard#5");
  Tap("NoticePopup/Ok");
  // The fifth drone answers with a notice, and the page keeps the drone it was showing.
  EXPECT_EQ(TextOf("DroneName"), "Spirit");
  Tap("DroneCard#1");
  EXPECT_FALSE(Shows("Select") || Shows("LevelUp"));
  Tap("Unlock");
  Tap("LevelUp");
  Tap("Select");
  EXPECT_TRUE(Shows("Max") && !Shows("LevelUp"));
  // The purses held exactly the two prices, so nothing may be left of either.
  EXPECT_EQ(GameDatas::Gem() + GameDatas::Gold(), 0);
  EXPECT_EQ(TextOf("DroneName"), drone.droneName);
  EXPECT_EQ(Find("DroneCard/Used")->Parent(), Find("DroneCard#1"));
}

TEST_F(HeroesTest, SavedChoicesWithNoRecordFallBack) {
  GameDatas::SetHeroSelected(HeroID::none);
  // Writes a number that no drone has directly under the save's key; the page must fall back to a
  // drone it knows.
  SavePrefs::SetInt("DroneSelected", 77);
  OpenTab();
  EXPECT_EQ(TextOf("Hangar/Name"), first.heroName);
  Tap("ButtonPageDrones");
  Step();
  EXPECT_EQ(TextOf("DroneName"), "Spirit");
}

TEST_F(HeroesTest, TheReminderOpensTheBoardOfAHeroWhoCanBeLevelled) {
  GameDatas::SetGold(first.priceUpgrade());
  // The reminder is decided when the menu starts, so the gold and the flag are set before Open.
  // The gold covers one level exactly.
  GameDatas::SetRemindUpgradeHero(true);
  Open();
  Tap("PopupRemindUpgrade/Upgrade");
  Tap("BoardHeroInfomation/LevelUp");
  EXPECT_EQ(first.level(), 2);
}

TEST_F(HeroesTest, ATrialComesBackToTheHeroWhoWasTried) {
  OpenTab();
  EXPECT_FALSE(Shows("ButtonTry"));
  Tap("HeroCard#2");
  Find("TabHeroes")->Get<TabHeroes>()->Try();
  WaitForScene(kPlayScene);
  // During the trial the current setup names the second hero, although that hero was never
  // unlocked here.
  EXPECT_EQ(GameSetup::Current().heroSelected(), HeroID::hero2);
  Open();
  EXPECT_EQ(TextOf("Hangar/Name"), second.heroName);
  // Back in the menu the tried hero is on show, while the selection for play has returned to the
  // first.
  EXPECT_EQ(GameSetup::Current().heroSelected(), HeroID::hero1);
}

}  // namespace
}  // namespace tf
