/*
 * Fills the boards that end a run and handles their buttons. For victory and defeat, Setup hands
 * the figures to Show, which stores them in `result` and draws the state before the gain;
 * IELevelUp reads them back to run the bar up, so Show has to come first. Leaving a board loads
 * the menu scene or reloads the current one, and Next rewrites the shared GameSetup before it
 * reloads.
 */
#include "play/boards/result_boards.h"

#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "core/sound/audio_manager.h"
#include "core/util/text_utils.h"
#include "core/widgets/image_parts.h"
#include "core/widgets/rewards_list.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "online/adverts/ad_manager.h"
#include "online/analytics/game_analytics.h"

namespace tf {
namespace {

constexpr float kBarsPerSecond = 0.5F;

// The floor of 1 keeps ShowLevel from dividing by zero, and the saturated sum keeps the highest
// level from overflowing.
int NeedAt(int level) { return std::max(1, GameDatas::GetPlayerExpForLevel(SaturatedSum(level, 1))); }

void GoHome() { LoadingManager::LoadScene(kMenuScene); }

}  // namespace

REGISTER(ResultBoard, BoardVictory, BoardDefeat, SummaryBoard, BoardSummaryEndless, BoardSummaryArena);

void ResultBoard::Show(const Result& shown) {
  result = shown;
  levelIcon->SetIndex(static_cast<int>(result.gameLevel));
  goldEarnedText->text =
      Format(LanguageManager::GetText("notice_earnedGold"), Format("{0} {1}", TextIcon::gold, result.goldEarned));
  expPlusText->text = Format("+{0} EXP", result.expPlus);
  ShowLevel(result.level, static_cast<float>(result.expCurrent));
}

void ResultBoard::ShowLevel(int level, float exp) {
  levelText->text = Format("Lv. {0}", level);
  expBar->fillAmount = Clamp01(exp / static_cast<float>(NeedAt(level)));
}

Routine ResultBoard::IELevelUp() {
  int level = result.level;
  int current = result.expCurrent;
  int total = SaturatedSum(current, result.expPlus);
  // Say level 1 needs 100 and level 2 needs 150, and a player with 80 gains 120. The total of 200
  // fills the first bar from 80 to 100, and the 100 left over runs the second from 0 to two
  // thirds. A total that just equals the need stays on its level with a full bar.
  for (; total > NeedAt(level); ++level) {
    co_await IERise(level, std::exchange(current, 0), NeedAt(level));
    total -= NeedAt(level);
  }
  co_await IERise(level, current, total);
}

Routine ResultBoard::IERise(int level, int from, int to) {
  // The step is a share of the whole bar, so a full bar takes two seconds at any level.
  const float step = static_cast<float>(NeedAt(level)) * kBarsPerSecond * Time::kRealDelta;
  for (auto exp = static_cast<float>(from); exp < static_cast<float>(to);) {
    exp = MoveTowards(exp, static_cast<float>(to), step);
    ShowLevel(level, exp);
    co_await NextFrame();
  }
}

void BoardVictory::Setup(const VictoryInfo& info) {
  Show(info);
  stageText->text = Format("{0} {1}", LanguageManager::GetText("stage"), GameSetup::Current().stageSelected);
  gifts = info.gifts;
  rewardsList->Setup(gifts);
  buttonAds->SetActive(true);
  claimedAds->SetActive(false);
  AudioManager::PlaySoundStatic("win");
}

void BoardVictory::Home() { GoHome(); }

void BoardVictory::PlayAgain() { LoadingManager::Reload(); }

void BoardVictory::Next() {
  GameSetup& setup = GameSetup::Current();
  const int next = setup.stageSelected + 1;
  // Nothing in the setup has changed yet, so going home from here or from the boss branch keeps
  // the stage just played.
  if (next > Count(ResourcesData::GetMapDatabases()) || !GameDatas::ClaimedZone(GameDatas::GetZoneOfStage(next))) {
    return Home();
  }
  if (setup.gameMode == GameMode::fightboss) {
    const DataFightboss* fight = ResourcesData::GetDataFightboss(next);
    if (!fight) return Home();
    setup.levelBossFightboss = fight->levelBoss();
  }
  // The stage's own difficulty board would not let a locked level be played either.
  if (setup.gameMode == GameMode::normal)
    setup.gameLevel = std::min(setup.gameLevel, GameDatas::HardestOpenLevel(next));
  setup.stageSelected = next;
  LoadingManager::Reload();
}

void BoardVictory::ClaimByAds() {
  // Hidden before the advert starts, so that a second tap cannot ask for another.
  buttonAds->SetActive(false);
  AdManager::Instance()->ShowRewardEvent({this, &BoardVictory::GrantAgain}, "ClaimByAds");
}

void BoardVictory::GrantAgain() {
  // The gifts were granted once before the board opened, so the list is now handed each of them
  // twice: 3 entries become 6.
  UseGifts(gifts);
  Gifts doubled = gifts;
  doubled.insert(doubled.end(), gifts.begin(), gifts.end());
  rewardsList->Setup(doubled);
  claimedAds->SetActive(true);
  GameAnalytics::LogEventWatchVideo("board_victory");
}

void BoardDefeat::Setup(const DefeatInfo& info) {
  Show(info);
  LevelUp();
  AudioManager::PlaySoundStatic("lose");
}

void BoardDefeat::Continue() { AdManager::Instance()->ShowInterstitialDefault("GameMenu", {this, GoHome}); }

void BoardDefeat::PlayAgain() {
  AdManager::Instance()->ShowInterstitialDefault("ShowAdsPlayAgain", {this, LoadingManager::Reload});
}

void SummaryBoard::Setup(int gold, int64_t killed, TimeSpan timePlayed) {
  timeText->text = Captioned("time_complete", GameExtension::Display(timePlayed));
  killText->text = Captioned("enemies_killed", killed);
  goldText->text = Captioned("gold", gold);
}

void SummaryBoard::Continue() { GoHome(); }

}  // namespace tf
