#include "core/boards/board_uis.h"
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "playtest/quiet_menu.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

void OpenMenu(Photographer& game, int stage, int starsEach = 2) {
  ReachStage(stage, starsEach);
  GameDatas::SetGold(24'500);
  GameDatas::SetGem(3200);
  GameDatas::SetAncientCoin(14);
  GameDatas::SetPlayerExp(900);
  StartInQuietMenu(game);
  game.StepSeconds(2);
}

void TapAndShoot(Photographer& game, std::string_view control, const std::string& label = {}, float seconds = 1) {
  game.Tap(control);
  game.StepSeconds(seconds);
  game.Shoot(label);
}

}  // namespace

SCENARIO("menu/map") {
  OpenMenu(game, 3);
  game.Shoot();
  TapAndShoot(game, "Stage2", "select-level");
}

SCENARIO("menu/map-ends") {
  OpenMenu(game, 1);
  game.Shoot("first");
  ReachStage(21, 3);
  GameDatas::ClaimZone(5);
  StartInQuietMenu(game);
  TapAndShoot(game, "Stage21", "last");
}

SCENARIO("menu/map-barrier") {
  OpenMenu(game, 11, 1);
  game.Shoot();
  TapAndShoot(game, "barrier", "popup");
}

SCENARIO("menu/map-zone") {
  OpenMenu(game, 16, 3);
  game.Shoot();
  TapAndShoot(game, "barrier", "reward", 2);
}

SCENARIO("menu/modes") {
  OpenMenu(game, 5);
  TapAndShoot(game, "ButtonEndless", "endless");
  game.PressKey(Key::escape);
  TapAndShoot(game, "ButtonFightboss", "boss-fight");
}

SCENARIO("menu/shop") {
  OpenMenu(game, 3);
  TapAndShoot(game, "ButtonShop");
  TapAndShoot(game, "EliteChest/BuyTen", "chest", 3);
  game.Tap("Continue");
  TapAndShoot(game, "GoldPack2/Buy", "gold", 0.5F);
  TapAndShoot(game, "GemCounter", "board", 2);
}

SCENARIO("menu/upgrades") {
  GameDatas::SetLevelGeneralUpgrade(3);
  GameDatas::SetNodeGeneralUpgrade(1);
  GameDatas::SetLevelSpecialUpgrade(3);
  OpenMenu(game, 3);
  TapAndShoot(game, "ButtonUpgrades");
  TapAndShoot(game, "Level3/Health", "general");
  game.Tap("GeneralPopup/Buy");
  TapAndShoot(game, "Level5/Special", "special");
  TapAndShoot(game, "ButtonVehicles", "vehicles");
}

SCENARIO("menu/rewards") {
  QuestValue::SetCountKillEnemies(1800);
  GameDatas::SetDayClaimDailyGift(3);
  GameDatas::SetIndexAdsReward(2);
  OpenMenu(game, 3);
  game.Tap("ButtonQuests");
  TapAndShoot(game, "QuestRow/Claim", "quests", 3);
  TapAndShoot(game, "ButtonTabbattle", "quests-battle");
  game.PressKey(Key::escape);
  TapAndShoot(game, "ButtonDailyGift", "daily-gift");
  game.PressKey(Key::escape);
  TapAndShoot(game, "ButtonLadder", "ladder");
}

SCENARIO("menu/reminder") {
  GameDatas::SetRemindUpgradeHero(true);
  OpenMenu(game, 3);
  game.Shoot();
}

SCENARIO("menu/settings") {
  OpenMenu(game, 3);
  TapAndShoot(game, "ButtonSettings");
  for (const auto& [control, label] :
       {std::pair("Language", "language"), {"Feedback", "feedback"}, {"Rate", "rate-store"}}) {
    TapAndShoot(game, control, label);
    game.PressKey(Key::escape);
  }
  Board_UIs::Instance->OpenBoard("BoardRate");
  TapAndShoot(game, "BoardRate/Star4", "rate");
}

}  // namespace tf
