/*
 * Runs once when the menu starts: it refreshes the quests, opens whichever boards are due, and
 * then uses the game mode left in GameSetup to return the player to where they came from. The
 * upgrade reminder comes last. Later requests arrive through RatePop and Feedback. The tab bar
 * must have started already, because its own start selects the home tab and would replace the
 * heroes tab that a hero trial returns to.
 */
#include "menu/shell/game_menu_controller.h"

#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/quest_data.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "menu/heroes/roster.h"
#include "menu/heroes/tab_heroes.h"
#include "menu/rewards/board_daily_gift.h"
#include "menu/rewards/popup_remind_upgrade.h"
#include "menu/shell/menu.h"
#include "online/adverts/ad_manager.h"
#include "platform/clock.h"

namespace tf {
namespace {

constexpr TimeSpan kRateInterval = TimeSpan::FromMinutes(30);
constexpr TimeSpan kRatePopInterval = TimeSpan::FromHours(2);
// One claimable quest does not open the board; two do.
constexpr int kQuestsWorthOpeningFor = 2;
constexpr float kBannerRecheckSeconds = 0.5F;

void HideBanner() {
  if (AdManager* adverts = AdManager::Instance()) adverts->HideBanner();
}

// Relies on SelectTab having updated tabSelected by the time it returns, and on the tab at
// kHeroesTab carrying a TabHeroes.
TabHeroes& OpenHeroesTab() {
  Menu::Instance->SelectTab(Menu::kHeroesTab);
  return *Menu::Instance->tabSelected->Get<TabHeroes>();
}

}  // namespace

REGISTER(GameMenu_Controller);

void GameMenu_Controller::OnStart() {
  AudioManager::PlayMusicStatic("menu_soundTrack");
  // Before anything counts quests, and before today's runs add to a counter that a later reset would wipe.
  for (const QuestData* quest : ResourcesData::GetQuestDatas()) quest->CheckQuest();
  PopDailyGift();
  PopRate();
  PopQuest();
  Run(CheckHidenBaner());

  PopTryHero();
  PopEndless();
  PopFightboss();
  PopArena();
  PopRemindUpgrade();
}

void GameMenu_Controller::PopDailyGift() {
  if (GameDatas::StageCurrent() > 1 && BoardDailyGift::IsWaiting()) Board_UIs::Instance->OpenBoard("BoardDailyGift");
}

void GameMenu_Controller::PopRate() {
  const DateTime due = GameDatas::GetTimePopBoard(BoardID::rate, Clock::Now() + kRateInterval);
  // After a pop at 12:00 the next is due at 12:30, and the board opens only once that moment has
  // passed.
  if (Clock::Now() <= due) return;
  // A zero time means that no pop was scheduled yet, so this round only starts the interval and
  // does not open the board.
  if (!due.IsZero()) Board_UIs::Instance->OpenBoard("BoardRate");
  GameDatas::SetTimePopBoard(BoardID::rate, Clock::Now() + kRateInterval);
  GameDatas::SetCountPopBoard(BoardID::rate, SaturatedSum(GameDatas::GetCountPopBoard(BoardID::rate), 1));
}

void GameMenu_Controller::PopQuest() {
  if (std::ranges::count_if(ResourcesData::GetQuestDatas(), &QuestData::canClaim) >= kQuestsWorthOpeningFor) {
    Board_UIs::Instance->OpenBoard("BoardQuest");
  }
}

void GameMenu_Controller::PopRemindUpgrade() {
  // The flag is kept while the player is still on the first stage, so the reminder waits for a
  // later visit to the menu.
  if (!GameDatas::remindUpgradeHero() || GameDatas::StageCurrent() <= 1) return;
  if (auto* popup = Popup_UIs::OpenPopup<PopupRemindUpgrade>("PopupRemindUpgrade"))
    popup->Setup(nullptr, {this, GoToUpgrade});
  GameDatas::SetRemindUpgradeHero(false);
}

void GameMenu_Controller::GoToUpgrade() {
  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(GameSetup::Current().heroSelected());
  // The hero's page is worth opening only if the upgrade can be bought now. With no hero, too
  // little gold or the top level, the upgrades tab is shown instead.
  if (!hero || GameDatas::Gold() < hero->priceUpgrade() || hero->isMaxLevel()) {
    // The boards that the menu opened by itself would hide the tab that the player asked for.
    Board_UIs::Instance->CloseBoard();
    return Menu::Instance->SelectTab(Menu::kUpgradesTab);
  }
  OpenHeroesTab().ShowInfomation();
}

void GameMenu_Controller::PopTryHero() {
  GameSetup& setup = GameSetup::Current();
  if (setup.gameMode != GameMode::tryHero) return;
  OpenHeroesTab().ShowHero(Roster::Hero(setup.heroTry));
  // Ends the trial, so that the next start of the menu does not jump to this hero again.
  setup.gameMode = GameMode::none;
}

void GameMenu_Controller::PopBoardOf(GameMode mode, std::string_view boardName) {
  // The mode holds a single value, so at most one of the three mode boards opens.
  if (GameSetup::Current().gameMode == mode) Board_UIs::Instance->OpenBoard(boardName);
}

void GameMenu_Controller::RatePop() {
  if (GameDatas::rateOnStore() || GameDatas::StageCurrent() < GameDatas::stagePopRate) return;
  // Runs on its own two-hour timer, separate from the half-hour one in PopRate.
  if (GameDatas::timePopRate(Clock::Now() + kRatePopInterval) >= Clock::Now()) return;
  Board_UIs::Instance->OpenBoard("BoardRate");
  GameDatas::SetTimePopRate(Clock::Now() + kRatePopInterval);
}

void GameMenu_Controller::Feedback() { Board_UIs::Instance->OpenBoard("BoardFeedback"); }

Routine GameMenu_Controller::CheckHidenBaner() {
  HideBanner();
  co_await Seconds(kBannerRecheckSeconds);
  // The second call catches a banner that appeared during the half second after the first.
  HideBanner();
}

}  // namespace tf
