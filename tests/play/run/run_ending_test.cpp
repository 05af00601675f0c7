/*
 * Ends runs in each mode and checks what is saved, paid and shown afterwards. Finish starts a run,
 * gives it a known amount of gold and ends it at once, so the gold found in the save can be traced
 * to that run. Tests that need earlier progress or their own rewards put them in the save or the
 * catalogue before calling it. The arena posting test goes through the same steps by hand, because
 * it has to sign in and let time pass in between.
 */
#include "core/boards/board_uis.h"
#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/rewards.h"
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "play/run/game_play_controller.h"
#include "playtest/sample_rivals.h"
#include "support/memory_arena.h"
#include "support/play_test.h"

namespace tf {
namespace {

class RunEnding : public PlayTest {
 protected:
  static constexpr int kRunGold = 70;

  void Finish(const GameSetup& setup, bool victory) {
    StartRun(setup);
    GamePlay_Data::SetGold(kRunGold);
    GamePlay_Controller::Instance->EndGame(victory);
  }
  static bool Shows(const std::string& board) { return Board_UIs::Instance->IsBoardOpening(board); }
  static std::vector<GiftPack> Gems(int count) { return {{LoadRecord<Gift>("gifts/gem"), count}}; }
};

TEST_F(RunEnding, AWonStageSavesProgressAndRewardsOnce) {
  VictoryReward reward;
  reward.giftPacksHard = Gems(30);
  // Each entry points at the same local reward, which therefore has to live until the run has
  // ended.
  ResourcesData::Instance().victoryRewards.assign(3, &reward);
  GameDatas::SetStarStage(3, 1);
  Finish({.stageSelected = 3, .gameLevel = GameLevel::hard}, true);
  // The run is already won, so this second ending must change nothing: no defeat board, and gold
  // and gems paid once.
  GamePlay_Controller::Instance->EndGame(false);

  EXPECT_TRUE(Shows("BoardVictory"));
  EXPECT_FALSE(Shows("BoardDefeat"));
  EXPECT_EQ(GameDatas::StageCurrent(), 4);
  // The stage held one star and the win on hard makes it two, which counts as one new star.
  EXPECT_EQ(GameDatas::GetStarStage(3), 2);
  EXPECT_EQ(GameDatas::playerLevel(), 2);
  EXPECT_EQ(GameDatas::playerExp(), 100);
  EXPECT_EQ(GameDatas::Gold(), kRunGold);
  EXPECT_EQ(GameDatas::Gem(), 30);
  EXPECT_EQ(QuestValue::countEarnNewStar(), 1);
  EXPECT_EQ(QuestValue::countWinContinuousStage(), 1);
}

TEST_F(RunEnding, ReplayingAnEasierStageTakesNothingAway) {
  // Progress and stars start above what this win could give, so a plain overwrite would show as a
  // lower value.
  GameDatas::SetStageCurrent(9);
  GameDatas::SetStarStage(2, 3);
  Finish({.stageSelected = 2}, true);
  EXPECT_EQ(GameDatas::StageCurrent(), 9);
  EXPECT_EQ(GameDatas::GetStarStage(2), 3);
  EXPECT_EQ(QuestValue::countEarnNewStar(), 0);
}

TEST_F(RunEnding, ADefeatKeepsTheGoldAndEndsTheStreak) {
  QuestValue::SetCountWinContinuousStage(4);
  Finish({.stageSelected = 2}, false);
  EXPECT_TRUE(Shows("BoardDefeat"));
  EXPECT_EQ(GameDatas::Gold(), kRunGold);
  EXPECT_EQ(GameDatas::playerExp(), 100);
  EXPECT_EQ(GameDatas::StageCurrent(), 1);
  EXPECT_EQ(QuestValue::countWinContinuousStage(), 0);
  GamePlay_Controller::Instance->CloseBoard("BoardDefeat");
  EXPECT_EQ(Time::Scale(), 0) << "a run that has ended never goes on";
}

TEST_F(RunEnding, AWonBossFightPaysAtTheBosssNewLevel) {
  // The record is copied, so its gifts can be changed without touching the catalogue's own.
  DataFightboss fight = *ResourcesData::GetDataFightboss(1);
  fight.giftPacks = Gems(1010);
  ResourcesData::Instance().dataFightbosses = {&fight};
  Finish({.gameMode = GameMode::fightboss}, true);
  EXPECT_EQ(fight.levelBoss(), 2);
  // The total is 50 above the 1010 in the pack, so a payout of the bare pack would fail.
  EXPECT_EQ(GameDatas::Gem(), 1060);
  // A boss fight brings no experience and is not counted among the won stages.
  EXPECT_EQ(GameDatas::playerExp(), 0);
  EXPECT_EQ(QuestValue::countStageWin(), 0);
}

TEST_F(RunEnding, AnEndlessRunKeepsOnlyItsGold) {
  Finish({.gameMode = GameMode::endless}, false);
  EXPECT_TRUE(Shows("BoardSummaryEndless"));
  EXPECT_EQ(GameDatas::Gold(), kRunGold);
  EXPECT_EQ(GameDatas::playerExp(), 0);
}

TEST_F(RunEnding, AnArenaRunKeepsItsGold) {
  Finish({.gameMode = GameMode::arena}, false);
  EXPECT_TRUE(Shows("BoardSummaryArena"));
  EXPECT_EQ(GameDatas::Gold(), kRunGold);
}

TEST_F(RunEnding, AnArenaRunIsPostedAndSummedUp) {
  StartRun({.gameMode = GameMode::arena});
  // Signing in and installing the arena come before the end of the run, as that is when the result
  // is posted.
  SignIn(*this);
  MemoryArena& arena = MemoryArena::Install();
  GamePlay_Data::SetGold(kRunGold);
  // Some time has to pass, or a posted time of zero would match by chance.
  StepSeconds(2.5F);
  GamePlay_Controller::Instance->EndGame(false);

  const ArenaRun& run = arena.Room(1, 0).playerDatas.at(Device::UniqueId());
  EXPECT_EQ(run.goldCollected, kRunGold);
  EXPECT_EQ(run.heroSelected, HeroID::hero1);
  EXPECT_EQ(run.time, GamePlay_Data::TimeGame());
  EXPECT_EQ(TextOf("BoardSummaryArena/Gold"), "Gold: 70");
}

TEST_F(RunEnding, ATrialSavesNothingAndGoesBackToTheMenu) {
  // The trial is won with 70 gold in hand, so the zero in the save shows that nothing was carried
  // over.
  Finish({.gameMode = GameMode::tryHero, .heroTry = HeroID::hero1}, true);
  WaitForScene("GameMenu");
  EXPECT_EQ(GameDatas::Gold(), 0);
}

}  // namespace
}  // namespace tf
