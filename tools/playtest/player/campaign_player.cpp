/*
 * Alternates between the menu and runs until the wanted stage is open, the runs are used up or an
 * error is logged. In the menu, VisitMenu does its errands in order, lets Settle clear whatever
 * has come up before each, and starts a stage; PlayRun then hands the run to the bot and goes back
 * to the menu. Nearly every menu tap goes through TapIfReady, which skips what cannot be tapped,
 * so an errand ends early rather than fails. A run and the menu visit after it share one line of
 * the log.
 */
#include "playtest/player/campaign_player.h"

#include "core/boards/board_uis.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "core/util/enum_names.h"
#include "engine/scenes.h"
#include "engine/ui/ui.h"
#include "menu/equipment/owned_item_tile.h"
#include "menu/heroes/roster.h"
#include "menu/upgrades/upgrade_nodes.h"
#include "platform/log.h"
#include "play/run/game_play_controller.h"
#include "playtest/player/run_player.h"

namespace tf {
namespace {

constexpr int kLongestRunSeconds = 1800;
constexpr int kSceneFrames = 30 * Time::kFramesPerSecond;
/// How long the menu must be left alone before the next errand: a lesson's hand takes a moment to come.
constexpr int kQuietFrames = 2 * Time::kFramesPerSecond;
constexpr int kTurnFrames = Time::kFramesPerSecond / 4;
constexpr int kMostTurns = 400;
/// Enough for every purse that the first zones fill.
constexpr int kMostPurchases = 60;
// In the order of the save's node numbers, which index it.
constexpr std::array kNodes = {"Damage", "Health", "Perk"};
/// Boards and popups that open by themselves, and the button that sees each off.
constexpr std::array kDismissals = {
    "PopupChestReward/Continue", "PopupChestEquipment/Continue", "NoticePopup/Ok", "ConfirmPopup/Cancel",
    "advert_card/Close",         "PopupRemindUpgrade/Upgrade"};

const HeroDatabase& SelectedHero() { return Roster::Hero(GameDatas::heroSelected()); }

/// A point goes to damage until damage leads health by two to one.
std::string_view SkillToRaise(const HeroDatabase& hero) {
  const int damage = hero.GetLevelSkill(HeroDatabase::kDamageSkill);
  const int health = hero.GetLevelSkill(HeroDatabase::kHpSkill);
  // From 0 and 0 the points go damage, damage, health, and so on: at damage 2, health 0 the test 2
  // >= 2 holds, and at 2 and 1 it takes damage 4 to hold again.
  return damage >= 2 * health + 2 ? "HealthSkill/Raise" : "DamageSkill/Raise";
}

// The save's level and node make up the path: level 3, node 1 is "Levels/Level3/Health". Null when
// the scene has no such object, which ends the buying.
ItemGeneralUpgradeElement* NextGeneralNode() {
  const int level = GameDatas::GetLevelGeneralUpgrade();
  const int node = GameDatas::GetNodeGeneralUpgrade();
  SceneObject* found = Driver::Find(fmt::format("Levels/Level{}/{}", level, kNodes.at(node)));
  return found ? found->Get<ItemGeneralUpgradeElement>() : nullptr;
}

// The first tile on the shelf with an item that is not yet worn. Null too when the equipment page
// is not there.
OwnedItemTile* SpareItem() {
  const SceneObject* shelf = Driver::Find("PageEquipment/Shelf");
  if (!shelf) return nullptr;
  for (OwnedItemTile* tile : shelf->GetAllInChildren<OwnedItemTile>()) {
    if (tile->item() && !tile->item().property().isPlaced()) return tile;
  }
  return nullptr;
}

}  // namespace

CampaignSummary CampaignPlayer::Play(int untilStage, int maxRuns) {
  game.Start();
  game.Tap("Title/Continue");
  bool goingOn = true;
  while (goingOn && Log::ErrorCount() == 0) {
    game.WaitUntil(
        "a scene to play or to shop in",
        [this] { return InMenu() || (GamePlay_Controller::Instance && Scenes::Current() == kPlayScene); },
        kSceneFrames);
    // Decided before the menu visit, so that the last visit still spends the winnings but starts
    // no further stage.
    goingOn = !IsOpen(untilStage) && summary.runs < maxRuns;
    if (InMenu()) {
      VisitMenu(goingOn);
    } else if (goingOn) {
      PlayRun();
    }
  }
  // A current stage behind a locked barrier cannot be started, so the one before it counts: 10
  // when stage 11 is locked.
  summary.stage = IsOpen(GameDatas::StageCurrent()) ? GameDatas::StageCurrent() : GameDatas::StageCurrent() - 1;
  return summary;
}

void CampaignPlayer::PlayRun() {
  const GameSetup& setup = GameSetup::Current();
  // Put into words before the run, because `setup` refers to the live setup and not to a copy.
  const std::string stage = fmt::format("{} {}", setup.stageSelected, EnumName(setup.gameLevel));
  const RunSummary run = RunPlayer(game, PlayerKind::bot).Play(kLongestRunSeconds);
  ++summary.runs;
  summary.runSeconds += run.seconds;
  summary.log.push_back(
      fmt::format("stage {} {} at {} s, level {}", stage, EnumName(run.outcome), run.seconds, run.level));
  // The run is still going, so there is no result board to leave. The logged error ends the loop
  // in Play.
  if (run.outcome == RunOutcome::timeout) {
    Log::Error("stage {} went on past {} s", stage, kLongestRunSeconds);
    return;
  }
  LeaveResult(run.outcome == RunOutcome::won);
}

// Home rather than the next stage, so that the winnings are spent first.
void CampaignPlayer::LeaveResult(bool won) {
  game.Tap(won ? "BoardVictory/Home" : "BoardDefeat/Continue");
  game.WaitUntil("the menu", [this] { return InMenu(); }, kSceneFrames);
}

void CampaignPlayer::VisitMenu(bool thenPlay) {
  purchases = 0;
  for (void (CampaignPlayer::*errand)() :
       {&CampaignPlayer::ClaimQuests, &CampaignPlayer::LevelHero, &CampaignPlayer::BuyUpgrades, &CampaignPlayer::Equip,
        &CampaignPlayer::OpenZone}) {
    // A lesson may have led into a run. Play's loop then finds the run and plays it.
    if (!Settle()) return;
    (this->*errand)();
  }
  // Completes the line that PlayRun began. The first visit may come before any run and then has no
  // line to add to.
  if (!summary.log.empty()) summary.log.back() += fmt::format(", then {} bought", purchases);
  if (thenPlay && Settle()) StartNewestStage();
}

bool CampaignPlayer::Settle() {
  // Each answer starts the quiet time afresh, since one popup may bring the next. The cap on turns
  // ends the wait if things keep coming up; the result still tells only whether the menu is there.
  for (int quiet = 0, turns = 0; quiet < kQuietFrames && turns < kMostTurns && InMenu(); ++turns) {
    if (AnswerWhatCameUp()) {
      quiet = 0;
    } else {
      game.Step(kTurnFrames);
      quiet += kTurnFrames;
    }
  }
  return InMenu();
}

// A lesson's shade lets only its hand's button through, and a new one may come after any tap.
bool CampaignPlayer::AnswerWhatCameUp() {
  if (const SceneObject* hand = Driver::Find("Guide/Hand")) {
    Log::Info("campaign: follows the hand");
    game.TapAt(Ui::ScreenPointOf(*hand));
    game.Step(kTurnFrames);
    return true;
  }
  // The shade without its hand blocks every button. Answering false makes Settle step on until the
  // hand comes.
  if (Driver::Find("Guide/Shade")) return false;
  // The marker is a child of the gift, so the tap goes to its parent.
  if (SceneObject* claimable = Driver::Find("BoardDailyGift/Claimable")) {
    if (TapIfReady(*claimable->Parent())) return true;
  }
  if (Dismiss()) return true;
  // Tried last, as popups with a button of their own are seen off above. Escape closes what is
  // left.
  if (!Board_UIs::Instance->IsBoardOpening()) return false;
  Log::Info("campaign: closes a board");
  game.PressKey(Key::escape);
  game.Step(kTurnFrames);
  return true;
}

void CampaignPlayer::ClaimQuests() {
  if (!TapIfReady("ButtonQuests")) return;
  for (const std::string_view tab : {"daily", "battle", "general", "heroes"}) {
    TapIfReady(fmt::format("ButtonTab{}", tab));
    // The path is looked up anew each time and so finds the next row once one is claimed. The
    // reward's popup must go before another claim can be tapped.
    for (int claims = 0; claims < kMostPurchases && TapIfReady(fmt::format("{}/QuestRow/Claim", tab)); ++claims) {
      Dismiss();
    }
  }
}

void CampaignPlayer::LevelHero() {
  if (!TapIfReady("ButtonHeroes") || !TapIfReady("ButtonUpgrade")) return;
  for (int levels = 0; levels < kMostPurchases && Roster::CanLevelUp(&SelectedHero()); ++levels) {
    if (!TapIfReady("BoardHeroInfomation/LevelUp")) break;
    ++purchases;
    // The cheer must be over before the next tap on the same board.
    game.WaitUntil("the cheer to end", [] { return !Driver::Find("BoardHeroInfomation/Success"); });
  }
  for (int points = 0; points < kMostPurchases && SelectedHero().upgradePoint() > 0; ++points) {
    if (!TapIfReady(SkillToRaise(SelectedHero()))) break;
  }
  // Levelling may bring up a popup or a lesson, which would keep the home button from being
  // tapped.
  Settle();
  TapIfReady("ButtonHome");
}

void CampaignPlayer::BuyUpgrades() {
  if (!TapIfReady("ButtonUpgrades")) return;
  for (int bought = 0; bought < kMostPurchases; ++bought) {
    ItemGeneralUpgradeElement* node = NextGeneralNode();
    // The price is checked before the tap, so that no popup is left open for a node that is too
    // dear.
    if (!node || !node->Price().IsAffordable() || !game.Tap(node->Object())) break;
    if (!TapIfReady("GeneralPopup/Buy")) break;
    ++purchases;
  }
  TapIfReady("ButtonHome");
}

void CampaignPlayer::Equip() {
  if (!TapIfReady("ButtonHeroes") || !TapIfReady("ButtonPageEquipment")) return;
  for (int worn = 0; worn < kMostPurchases; ++worn) {
    OwnedItemTile* spare = SpareItem();
    if (!spare || !TapIfReady(spare->Object())) break;
    // A popup that had to be dismissed counts as not placed. The loop then stops, or it would pick
    // the same spare item again and again.
    const bool placed = TapIfReady("BoardEquipmentInfomation/Equip") && !Dismiss();
    Settle();
    if (!placed) break;
  }
  TapIfReady("ButtonHome");
}

void CampaignPlayer::OpenZone() {
  const int zone = GameDatas::GetZoneOfStage(GameDatas::StageCurrent());
  // The barrier is tapped only when its zone is unlocked but not yet claimed.
  if (GameDatas::IsZoneUnlocked(zone) && !GameDatas::ClaimedZone(zone)) TapIfReady("barrier");
}

// A stage beyond a zone's barrier needs more stars than the normal level gives, so the earliest stage with the fewest
// is played a level harder.
void CampaignPlayer::StartNewestStage() {
  int stage = GameDatas::StageCurrent();
  if (!IsOpen(stage)) {
    // Walks back from the stage before the locked one; `<=` lets an earlier stage win a tie. With
    // stars 2, 1, 1 on stages 8 to 10, and 2 on all before, it settles on 9.
    for (int won = --stage; won >= 1; --won) {
      if (GameDatas::GetStarStage(won) <= GameDatas::GetStarStage(stage)) stage = won;
    }
  }
  // The stars won so far are the number of the next harder level: one star gives level 1, and the
  // newest stage gets 0, normal.
  const auto level = static_cast<GameLevel>(stage < GameDatas::StageCurrent() ? GameDatas::GetStarStage(stage) : 0);
  game.Tap(fmt::format("Stage{}", stage));
  game.Tap(fmt::format("BoardSelectLevel/{}", EnumName(level)));
  game.Tap("BoardSelectLevel/ButtonPlay");
  game.WaitForScene(kPlayScene, kSceneFrames);
}

bool CampaignPlayer::IsOpen(int stage) {
  return GameDatas::StageCurrent() >= stage && GameDatas::IsZoneUnlocked(GameDatas::GetZoneOfStage(stage));
}

bool CampaignPlayer::Dismiss() {
  // Stops at the first one tapped, so a call sees off one popup at most.
  return std::ranges::any_of(kDismissals, [this](const char* name) { return TapIfReady(name); });
}

// The instance is checked as well as the scene, because AnswerWhatCameUp uses it without a check
// of its own.
bool CampaignPlayer::InMenu() const { return Scenes::Current() == kMenuScene && Board_UIs::Instance; }

bool CampaignPlayer::TapIfReady(std::string_view name) {
  SceneObject* button = Driver::Find(name);
  return button && TapIfReady(*button);
}

bool CampaignPlayer::TapIfReady(SceneObject& button) {
  if (!Driver::CanTap(button)) {
    Log::Info("campaign: cannot tap {}", button.Path());
    return false;
  }
  Log::Info("campaign: taps {}", button.Path());
  game.TapAt(Ui::ScreenPointOf(button));
  // Gives the game time to react, so that the caller's next search sees the result of the tap.
  game.Step(kTurnFrames);
  return true;
}

}  // namespace tf
