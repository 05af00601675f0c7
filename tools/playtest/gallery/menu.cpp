/*
 * Photographs the menu: the map at several stages of progress, and the boards that open from its
 * buttons. Progress, money and claims are written to the save, OpenMenu starts the menu upon them,
 * and taps lead from one board to the next. A board is closed before a button beneath it is
 * tapped, as Tap needs its target uncovered.
 */
#include "core/boards/board_uis.h"
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "playtest/quiet_menu.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

// Writes the save before starting the menu, so counters and map open with these values. Settings a
// scenario needs beyond these belong before the call. The last two seconds let the menu come to
// rest.
void OpenMenu(Photographer& game, int stage, int starsEach = 2) {
  ReachStage(stage, starsEach);
  GameDatas::SetGold(24'500);
  GameDatas::SetGem(3200);
  GameDatas::SetAncientCoin(14);
  GameDatas::SetPlayerExp(900);
  StartInQuietMenu(game);
  game.StepSeconds(2);
}

}  // namespace

SCENARIO("menu/map") {
  OpenMenu(game, 3);
  game.Shoot();
  game.TapAndShoot("Stage2", "select-level");
}

SCENARIO("menu/map-ends") {
  OpenMenu(game, 1);
  game.Shoot("first");
  // Moves the same save on to the far end of the map and starts the menu again, which then opens
  // at the new stage.
  ReachStage(21, 3);
  GameDatas::ClaimZone(5);
  StartInQuietMenu(game);
  game.TapAndShoot("Stage21", "last");
}

// Where every new player waits for a while: the last stage of the first zone, short of stars.
SCENARIO("menu/map-gate") {
  OpenMenu(game, 5, 1);
  game.Shoot();
}

// Stage 11 with one star each shows the barrier refusing; the next scenario reaches stage 16 with
// three each, and there the tap brings the reward.
SCENARIO("menu/map-barrier") {
  OpenMenu(game, 11, 1);
  game.Shoot();
  game.TapAndShoot("barrier", "popup");
}

SCENARIO("menu/map-zone") {
  OpenMenu(game, 16, 3);
  game.Shoot();
  game.TapAndShoot("barrier", "reward", 2);
}

SCENARIO("menu/modes") {
  OpenMenu(game, 5);
  game.TapAndShoot("ButtonEndless", "endless");
  // Closes the first board, which would otherwise cover the next button.
  game.PressKey(Key::escape);
  game.TapAndShoot("ButtonFightboss", "boss-fight");
}

SCENARIO("menu/shop") {
  OpenMenu(game, 3);
  game.TapAndShoot("ButtonShop");
  game.TapAndShoot("EliteChest/BuyTen", "chest", 3);
  // The chest's prizes cover the shop until this is tapped.
  game.Tap("Continue");
  game.TapAndShoot("GoldPack2/Buy", "gold", 0.5F);
  game.TapAndShoot("GemCounter", "board", 2);
}

SCENARIO("menu/upgrades") {
  // Three levels bought and one node of the next, so that both finished and open upgrades are in
  // view.
  GameDatas::SetLevelGeneralUpgrade(3);
  GameDatas::SetNodeGeneralUpgrade(1);
  GameDatas::SetLevelSpecialUpgrade(3);
  OpenMenu(game, 3);
  game.TapAndShoot("ButtonUpgrades");
  game.TapAndShoot("Level3/Health", "general");
  game.Tap("GeneralPopup/Buy");
  game.TapAndShoot("Level5/Special", "special");
  game.TapAndShoot("ButtonVehicles", "vehicles");
}

SCENARIO("menu/rewards") {
  // Enough kills for a quest to be ready, as the scenario claims one below.
  QuestValue::SetCountKillEnemies(1800);
  GameDatas::SetDayClaimDailyGift(3);
  GameDatas::SetIndexAdsReward(2);
  OpenMenu(game, 3);
  game.Tap("ButtonQuests");
  game.TapAndShoot("QuestRow/Claim", "quests", 3);
  game.TapAndShoot("ButtonTabbattle", "quests-battle");
  game.PressKey(Key::escape);
  game.TapAndShoot("ButtonDailyGift", "daily-gift");
  // Matches the day set in the save above; another day could not be claimed.
  game.TapAndShoot("Day3", "daily-gift-claimed", 2);
  game.PressKey(Key::escape);
  game.TapAndShoot("ButtonLadder", "ladder");
}

SCENARIO("menu/reminder") {
  GameDatas::SetRemindUpgradeHero(true);
  OpenMenu(game, 3);
  game.Shoot();
}

SCENARIO("menu/settings") {
  OpenMenu(game, 3);
  game.TapAndShoot("ButtonSettings");
  // The first entry names std::pair so that the others can be bare braces; its literals decay to
  // plain pointers.
  for (const auto& [control, label] :
       {std::pair("Language", "language"), {"Feedback", "feedback"}, {"Rate", "rate-store"}}) {
    game.TapAndShoot(control, label);
    game.PressKey(Key::escape);
  }
  // Opened by name, since the settings' own Rate button leads to the store picture instead.
  Board_UIs::Instance->OpenBoard("BoardRate");
  game.TapAndShoot("BoardRate/Star4", "rate");
}

}  // namespace tf
