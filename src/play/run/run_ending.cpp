/*
 * Closes a run: EndRun picks the branch for the game mode, which saves gold, experience, stars or
 * quest counts and then opens a result board. Stages and boss fights share Pay, Win and Lose,
 * while the arena and endless modes bank the gold themselves and post their results online. Each
 * branch banks the gold once, because BankGold adds the run's gold to the save on every call. The
 * tryHero mode saves nothing here and returns to the menu.
 */
#include "play/run/run_ending.h"

#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/rewards.h"
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "core/scenes/loading_manager.h"
#include "online/analytics/game_analytics.h"
#include "online/arena/arena_api.h"
#include "online/leaderboards/general_leaderboard.h"
#include "play/boards/result_boards.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

constexpr int kVictoryExp = 500;
constexpr int kDefeatExp = 100;

template <class Board, class... Args>
void Show(const std::string& boardName, const Args&... result) {
  // If the board can't be opened, the result is simply not shown.
  if (auto* board = GamePlay_Controller::Instance->OpenBoardAs<Board>(boardName)) board->Setup(result...);
}

int BankGold() {
  const int gold = GamePlay_Data::Gold();
  // The sum stops at the type's limit instead of overflowing. The caller gets the run's gold, not
  // the new total.
  GameDatas::SetGold(SaturatedSum(GameDatas::Gold(), gold));
  return gold;
}

// Pays the player experience and the run's gold; the result has the level and experience from before.
template <class Info>
Info Pay(GameLevel gameLevel, int exp) {
  Info info;
  info.gameLevel = gameLevel;
  // Level and experience are read before the payment, so the board can show the gain: with 300
  // saved and 500 earned, it gets 300 and 500 while the save holds 800.
  info.level = GameDatas::playerLevel();
  info.expCurrent = GameDatas::playerExp();
  info.expPlus = exp;
  if (exp > 0) GameDatas::SetPlayerExp(SaturatedSum(info.expCurrent, exp));
  info.goldEarned = BankGold();
  return info;
}

void Lose(GameLevel gameLevel, int exp) {
  Show<BoardDefeat>("BoardDefeat", Pay<BoardDefeat::DefeatInfo>(gameLevel, exp));
  // Any defeat that comes through here breaks the winning streak, in boss fights as well as
  // stages.
  QuestValue::SetCountWinContinuousStage(0);
}

void Win(BoardVictory::VictoryInfo info, int stars, Gifts gifts) {
  // Gifts are granted before they are moved into the board's data, as the list must not be used
  // after the move.
  UseGifts(gifts);
  info.countStar = stars;
  info.gifts = std::move(gifts);
  Show<BoardVictory>("BoardVictory", info);
}

void SaveStars(int stage, int stars) {
  // A negative saved value counts as no stars, so it can't inflate the difference below. Going
  // from 1 star to 3 adds 2 to the quest count; an equal or lower result changes nothing.
  const int before = std::max(GameDatas::GetStarStage(stage), 0);
  if (before >= stars) return;
  GameDatas::SetStarStage(stage, stars);
  QuestValue::SetCountEarnNewStar(SaturatedSum(QuestValue::countEarnNewStar(), stars - before));
}

void WinStage(int stage, GameLevel gameLevel) {
  // The stars follow from the numeric order of GameLevel, so reordering that enum would change
  // them.
  const int stars = static_cast<int>(gameLevel) + 1;
  // Replaying an old stage must not lower the progress: winning stage 3 with stage 8 reached keeps
  // 8.
  GameDatas::SetStageCurrent(std::max(GameDatas::StageCurrent(), stage + 1));
  SaveStars(stage, stars);
  const VictoryReward* reward = ResourcesData::GetVictoryReward(stage);
  Win(Pay<BoardVictory::VictoryInfo>(gameLevel, kVictoryExp), stars, reward ? reward->GetGifts(gameLevel) : Gifts());
  QuestValue::SetCountStageWin(SaturatedSum(QuestValue::countStageWin(), 1));
  QuestValue::SetCountWinContinuousStage(SaturatedSum(QuestValue::countWinContinuousStage(), 1));
}

void LogStageEnd(bool victory, int stage) {
  if (victory) return GameAnalytics::LogEventWinGame(stage);
  const auto minutes = static_cast<int>(GamePlay_Data::TimeGame().ticks / TimeSpan::kTicksPerMinute);
  // Counts the minute that had begun: a defeat after 150 seconds has 2 whole minutes and is logged
  // as 3.
  GameAnalytics::LogEventDefeatGame(stage, minutes + 1);
}

void EndStage(bool victory, int stage, GameLevel gameLevel) {
  GameDatas::SetRemindUpgradeHero(!victory);
  if (gameLevel == GameLevel::normal) LogStageEnd(victory, stage);
  if (victory) {
    WinStage(stage, gameLevel);
  } else {
    Lose(gameLevel, kDefeatExp);
  }
}

void EndBossFight(bool victory, int level) {
  // Boss fights give no experience either way, but Lose and Pay still bank the gold.
  if (!victory) return Lose(GameLevel::normal, 0);
  const DataFightboss* fight = ResourcesData::GetDataFightboss(level);
  if (fight) fight->SetLevelBoss(SaturatedSum(fight->levelBoss(), 1));
  Win(Pay<BoardVictory::VictoryInfo>(GameLevel::normal, 0), GameDatas::kStarsPerStage,
      fight ? fight->GetGifts() : Gifts());
}

void EndArena() {
  ArenaRun run = ArenaRun::GetMine();
  run.droneSelected = GameSetup::Current().droneSelected();
  run.time = GamePlay_Data::TimeGame();
  run.countKilled = static_cast<int>(GamePlay_Data::CountEnemiesKilled());
  run.goldCollected = BankGold();
  // The lambda holds its own copy of the run, since the reply may come after this function has
  // returned. It ignores the success flag, so the board opens even if posting failed.
  const auto sumUp = [run](bool) { Show<BoardSummaryArena>("BoardSummaryArena", run); };
  ArenaAPI::PostData(run, {GamePlay_Controller::Instance.Get(), sumUp});
}

void EndEndless() {
  const int gold = BankGold();
  const int64_t killed = GamePlay_Data::CountEnemiesKilled();
  const TimeSpan time = GamePlay_Data::TimeGame();
  GeneralLeaderboardAPI::PostValues(GeneralLeaderboardName::endLess, EndlessValue::killed,
                                    {{EndlessValue::killed, killed}, {EndlessValue::timePlayed, time}});
  Show<BoardSummaryEndless>("BoardSummaryEndless", gold, killed, time);
}

}  // namespace

void EndRun(bool victory) {
  const GameSetup& setup = GameSetup::Current();
  // Only stages and boss fights look at victory; the other modes end the same way whatever its
  // value.
  switch (setup.gameMode) {
    case GameMode::normal: return EndStage(victory, setup.stageSelected, setup.gameLevel);
    case GameMode::arena: return EndArena();
    case GameMode::tryHero: return LoadingManager::LoadScene(kMenuScene);
    case GameMode::endless: return EndEndless();
    case GameMode::fightboss: return EndBossFight(victory, setup.stageSelected);
    case GameMode::none: return;
  }
}

}  // namespace tf
