#include "core/boards/board_uis.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/quest_data.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "core/save/ids.h"
#include "core/save/quest_value.h"
#include "engine/content/record.h"
#include "engine/ui/format.h"
#include "menu/menu_test.h"
#include "platform/clock.h"

namespace tf {
namespace {

class ClaimsTest : public MenuTest {
 protected:
  void AdvanceToMidnight(double secondsEarly = 0) {
    clock.Advance(Clock::Now().date().AddDays(1).AddSeconds(-secondsEarly) - Clock::Now());
  }
};

TEST_F(ClaimsTest, ADailyQuestPaysTwiceADayAndNoMore) {
  Open();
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
  QuestValue::SetCountKillEnemies(QuestValue::countKillEnemies() + 700);
  Open();
  Tap("ButtonQuests");
  Step();
  EXPECT_TRUE(ShowsText("500/500") && ShowsText("700/5000"));
}

TEST_F(ClaimsTest, TheQuestBoardOpensAtAClaimWhichItListsFirst) {
  GameDatas::SetStarStage(2, 3);
  Open();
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
  for (const int rank : {2, 3, 6}) ResourcesData::GetEquipmentDatabases()[rank % 2]->Grant(rank);
  EXPECT_EQ(LoadRecord<QuestData>("catalogue/quests/Equipment3")->current(), 2);
}

TEST_F(ClaimsTest, TheDailyGiftOpensAgainAtMidnightBeforeThePlayersEyes) {
  AdvanceToMidnight(10);
  Enter();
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

TEST_F(ClaimsTest, AClockPutRightAfterRunningAYearFastHoldsEachRewardBackForItsOwnWaitAtMost) {
  const TimeSpan fast = TimeSpan::FromDays(365);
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

  clock.Advance(TimeSpan{} - fast);
  struct Due {
    double hoursLater;
    bool gift, ladder, chest, loginQuest;
    int ratingsAsked;
  };
  for (const Due& due :
       {Due{0, false, false, false, false, 1}, {5, false, true, true, false, 2}, {19, true, true, true, true, 3}}) {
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

}  // namespace

}  // namespace tf
