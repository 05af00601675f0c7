/*
 * Checks when rewards can be claimed and what they pay: daily quests, the daily gift, the advert
 * ladder and the shop's free chest. Claims are made by tapping on the boards, which saves the time
 * when the reward is next due. Tests then move the clock and open or restart the menu, so that
 * badges and buttons are judged by the saved time against the new one.
 */
#include "core/boards/board_uis.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/quest_data.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "core/save/ids.h"
#include "core/save/quest_value.h"
#include "engine/content/library.h"
#include "engine/content/record.h"
#include "engine/scene/global.h"
#include "engine/ui/format.h"
#include "menu/menu_test.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace tf {
namespace {

class ClaimsTest : public MenuTest {
 protected:
  // Moves the clock to the coming midnight, less secondsEarly: from noon, 10 gives 23:59:50 and -1
  // gives 00:00:01 of the next day.
  void AdvanceToMidnight(double secondsEarly = 0) {
    clock.Advance(Clock::Now().date().AddDays(1).AddSeconds(-secondsEarly) - Clock::Now());
  }
};

TEST_F(ClaimsTest, ADailyQuestPaysTwiceADayAndNoMore) {
  Open();
  // The two claims of a day pay 20 gems together, so the balance is 20, then 40. The completed
  // count is 1 on both days: it starts again with the day, and ClaimAgain does not add to it.
  for (const int gems : {20, 40}) {
    Tap("ButtonQuests");
    Tap("QuestRow/Claim");
    Tap("QuestRow/ClaimAgain");
    EXPECT_EQ(GameDatas::Gem(), gems);
    EXPECT_EQ(QuestValue::countCompleteAll(), 1);
    EXPECT_FALSE(ShowsText("Play today"));

    Restart();
    EXPECT_FALSE(Shows("ButtonQuests/Badge"));
    AdvanceToMidnight(-1);
    Restart();
    EXPECT_TRUE(Shows("ButtonQuests/Badge")) << "the first visit after midnight";
  }
}

TEST_F(ClaimsTest, TodaysProgressSurvivesTheFirstLookAtTheBoard) {
  Open();
  QuestValue::SetCountKillEnemies(4000);
  AdvanceToMidnight(-1);
  Restart();
  // Yesterday's 4000 must be gone after the restart, while these 700, added before the board is
  // first opened, must stay: they fill the quest for 500 and give 700 of 5000.
  QuestValue::SetCountKillEnemies(QuestValue::countKillEnemies() + 700);
  Open();
  Tap("ButtonQuests");
  Step();
  EXPECT_TRUE(ShowsText("500/500") && ShowsText("700/5000"));
}

TEST_F(ClaimsTest, TheQuestBoardOpensAtAClaimWhichItListsFirst) {
  GameDatas::SetStarStage(2, 3);
  Open();
  // With the login quest already claimed, the battle quest is the one that the board has to open
  // at.
  LoadRecord<QuestData>("catalogue/quests/Login")->SetClaimed(true);
  Tap("ButtonQuests");
  Step();
  EXPECT_THAT(TextOf("battle/QuestRow#1/Describe"), testing::HasSubstr(">2</color>"));
  Tap("QuestRow/Claim");
  EXPECT_EQ(QuestValue::countCompleteAll(), 1) << "only daily quests count";
}

TEST_F(ClaimsTest, EquipmentQuestsCountBetterRanksToo) {
  Open();
  ASSERT_FALSE(ResourcesData::GetEquipmentDatabases().empty());
  // Ranks 3 and 6 count towards the quest and rank 2 does not, hence the 2 below. The index puts
  // ranks 2 and 6 on the first kind of equipment and rank 3 on the second.
  for (const int rank : {2, 3, 6}) ResourcesData::GetEquipmentDatabases()[rank % 2]->Grant(rank);
  EXPECT_EQ(LoadRecord<QuestData>("catalogue/quests/Equipment3")->current(), 2);
}

TEST_F(ClaimsTest, TheDailyGiftOpensAgainAtMidnightBeforeThePlayersEyes) {
  AdvanceToMidnight(10);
  Enter();
  // Day 2 is not due yet and day 1 pays once, so the four taps bring one gift: 1000 gold and no
  // gems.
  for (const std::string day : {"Day2", "Day1", "Day1", "Day2"}) Tap("FirstWeek/" + day);
  EXPECT_EQ(GameDatas::Gold(), 1000);
  EXPECT_EQ(GameDatas::Gem(), 0);
  EXPECT_THAT(TextOf("BoardDailyGift/Timer"), testing::HasSubstr("00:00:0"));
  EXPECT_FALSE(Shows("ButtonDailyGift/Badge"));

  WaitFor("Day2/Claimable", 12 * Time::kFramesPerSecond);
  EXPECT_TRUE(Shows("ButtonDailyGift/Badge"));
  Tap("FirstWeek/Day2");
  Relaunch();
  Enter();
  EXPECT_FALSE(Board_UIs::Instance->IsBoardOpening("BoardDailyGift"));
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 3);
}

TEST_F(ClaimsTest, TheSecondPageServesEveryLaterWeek) {
  // Days 7 and 14 each end a week. After the claim the later page shows, its first slot labelled
  // with the next day: 8, then 15.
  for (const auto& [day, page] : {std::pair(7, "FirstWeek"), {14, "LaterWeeks"}}) {
    GameDatas::SetDayClaimDailyGift(day);
    clock.Advance(TimeSpan::FromDays(9));
    Open();
    Tap("ButtonDailyGift");
    Tap(std::string(page) + "/Day7");
    EXPECT_FALSE(Shows("FirstWeek/Day1"));
    EXPECT_EQ(TextOf("LaterWeeks/Day1"), Format("Day {0}", day + 1));
  }
  EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::hero2) && GameDatas::IsUnlockedDrone(DroneID::craze));
}

TEST_F(ClaimsTest, TheLadderPaysThreeStepsThenClosesForFiveHours) {
  Open();
  Tap("ButtonLadder");
  for (const std::string step : {"Step1", "Step2", "Step3"}) {
    EXPECT_FALSE(Shows("BoardAdsReward/Watch#2"));
    Tap(step + "/Watch");
    WatchAdvert();
  }
  EXPECT_EQ(GameDatas::Gem(), 110);
  EXPECT_FALSE(Shows("BoardAdsReward/Watch") || Shows("ButtonLadder/Badge"));

  // Five seconds short of the wait, the board must still count down, then open the first step
  // without another restart.
  clock.Advance(TimeSpan::FromHours(5) - TimeSpan::FromSeconds(5));
  Restart();
  Tap("ButtonLadder");
  EXPECT_FALSE(Shows("BoardAdsReward/Watch"));
  EXPECT_THAT(TextOf("BoardAdsReward/Status"), testing::HasSubstr("00:00:0"));
  WaitFor("Step1/Watch");
}

TEST_F(ClaimsTest, TheLadderAndTheGiftAreOpenAtTheVeryTickThatTheyAreDue) {
  Open();
  GameDatas::SetTimeAdsReward(Clock::Now());
  GameDatas::SetTimeTargetDailyGift(Clock::Now());
  Board_UIs::Instance->OpenBoard("BoardAdsReward");
  EXPECT_TRUE(Shows("Step1/Watch"));
  EXPECT_TRUE(Shows("ButtonDailyGift/Badge"));
}

TEST_F(ClaimsTest, AClockPutRightAfterRunningAYearFastHoldsEachRewardBackNoLaterThanItsWriterWouldSetItNow) {
  const TimeSpan fast = TimeSpan::FromDays(365);
  // Once the clock is put right, the due times saved below lie about a year too late, and each
  // must be cut down to its normal wait.
  clock.Advance(fast);
  Open();
  Tap("ButtonDailyGift");
  Tap("FirstWeek/Day1");
  Tap("BoardDailyGift/Close");
  Tap("ButtonLadder");
  for (const std::string step : {"Step1", "Step2", "Step3"}) {
    Tap(step + "/Watch");
    WatchAdvert();
  }
  Tap("BoardAdsReward/Close");
  Tap("ButtonQuests");
  Tap("QuestRow/Claim");
  Tap("QuestRow/ClaimAgain");
  Tap("BoardQuest/Close");
  Tap("ButtonShop");
  Tap("OpenFree");
  WatchAdvert();

  // Put right at noon: the gift and the daily quests come back at midnight, the ladder and the chest five hours on.
  clock.Advance(TimeSpan{} - fast);
  struct Due {
    // Counted from the previous entry, so the checks fall at 12:00, 17:00 and, 12.5 hours after
    // noon, at 00:30.
    double hoursLater;
    bool gift, ladder, chest, loginQuest;
    int ratingsAsked;
  };
  for (const Due& due :
       {Due{0, false, false, false, false, 1}, {5, false, true, true, false, 2}, {7.5, true, true, true, true, 3}}) {
    SCOPED_TRACE(due.hoursLater);
    clock.Advance(TimeSpan::FromHours(due.hoursLater));
    Restart();
    EXPECT_EQ(Shows("ButtonDailyGift/Badge"), due.gift);
    EXPECT_EQ(Shows("ButtonLadder/Badge"), due.ladder);
    EXPECT_EQ(Shows("ButtonShop/Badge"), due.chest);
    EXPECT_EQ(LoadRecord<QuestData>("catalogue/quests/Login")->canClaim(), due.loginQuest);
    EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::rate), due.ratingsAsked);
  }
}

TEST_F(ClaimsTest, TheQuestBoardCountsDownToTheResetThatIsSaved) {
  Open();
  Tap("ButtonQuests");
  Tap("QuestRow/Claim");
  // A flight five hours west: the midnight saved at noon is now 19:00, and it is 07:00.
  clock.zoneOffset = TimeSpan::FromHours(-5);
  Restart();
  Tap("ButtonQuests");
  // From 07:00 to 19:00 is twelve hours, less the moments since the claim. A countdown to the new
  // local midnight would show about 17 hours.
  EXPECT_THAT(TextOf("BoardQuest/Timer"), testing::HasSubstr("Resets in: 11:59:"));
  EXPECT_FALSE(LoadRecord<QuestData>("catalogue/quests/Login")->canClaim());

  clock.Advance(TimeSpan::FromHours(12));
  Restart();
  EXPECT_TRUE(LoadRecord<QuestData>("catalogue/quests/Login")->canClaim()) << "when the board said";
}

TEST_F(ClaimsTest, TheFreeChestAndTheShopsBadgeWaitAsLongAsTheShelfSays) {
  std::string shelves = Files::Read(Files::AssetDir() / "content/menu/shop/shelves.yaml").value_or("");
  const std::string shipped = "timeGetAds: 5";
  ASSERT_NE(shelves.find(shipped), std::string::npos);
  shelves.replace(shelves.find(shipped), shipped.size(), "timeGetAds: 8");
  const auto open = [&] {
    Global<Library>().AddText("menu/shop/shelves", shelves);
    Open();
  };
  open();
  Tap("ButtonShop");
  Tap("OpenFree");
  WatchAdvert();
  // The steps add up to 7.9 and 8.1 hours, either side of the changed wait of 8. The shipped wait
  // of 5 would fail the first check.
  for (const auto& [hoursLater, free] : {std::pair(7.9, false), {0.2, true}}) {
    SCOPED_TRACE(hoursLater);
    clock.Advance(TimeSpan::FromHours(hoursLater));
    Relaunch();
    open();
    EXPECT_EQ(Shows("ButtonShop/Badge"), free);
    Tap("ButtonShop");
    EXPECT_EQ(Shows("OpenFree"), free);
  }
}

}  // namespace

}  // namespace tf
