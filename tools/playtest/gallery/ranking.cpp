/*
 * Photographs the profile, rankings, endless and arena boards. Most scenarios write a save, start
 * the menu and sign in, then shoot a board empty. They then hand sample rows straight to the
 * board's own loading callback, so the filled picture does not depend on a server's answer. Settle
 * stands before the pictures and lets movement and loading finish.
 */
#include "core/save/game_datas.h"
#include "engine/settings.h"
#include "menu/arena/board_arena.h"
#include "menu/ranking/leaderboard.h"
#include "menu/stage_map/board_play_endless.h"
#include "playtest/player/profile.h"
#include "playtest/quiet_menu.h"
#include "playtest/sample_rivals.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

void OpenSignedInMenu(Photographer& game) {
  // The profile is the base, and the calls after it overwrite parts of it, so it comes first.
  WriteProfile(SaveProfile::mid);
  ReachStage(9, 2);
  GameDatas::SetGold(24'500);
  GameDatas::SetGem(3200);
  GameDatas::SetPlayerExp(900);
  GameDatas::SetNational(ParseCountryCode("PT"));
  StartInQuietMenu(game);
  SignIn(game);
}

void Settle(Photographer& game, const std::string& label = {}, float seconds = 1) {
  game.StepSeconds(seconds);
  // Pictures load in their own time, so a fixed delay is not enough; the shot waits until no
  // active "Loading" is left.
  game.WaitUntil("the flags", [] { return !Driver::Find("Loading"); });
  game.Shoot(label);
}

}  // namespace

SCENARIO("ranking/profile") {
  OpenSignedInMenu(game);
  game.Tap("ButtonProfile");
  Settle(game);
  game.Tap("BoardProfile/Country");
  Settle(game, "countries");
  game.Tap("PopupNational/Close");
  game.Tap("BoardProfile/Backup");
  Settle(game, "backup");
}

SCENARIO("ranking/gift-code") {
  OpenSignedInMenu(game);
  game.Tap("ButtonSettings");
  game.Tap("BoardSettings/GiftCode");
  Settle(game);
}

SCENARIO("ranking/leaderboard") {
  OpenSignedInMenu(game);
  game.Tap("ButtonRanking");
  Settle(game, "tab");
  game.Tap("TabRanking/Leaderboard");
  Settle(game, "empty");
  // The board must be open already, as Find sees active objects only.
  Driver::Find("BoardLeaderboard")->Get<LeaderboardGenerator>()->OnLoaded(SampleProfiles(20, 6));
  Settle(game);
  game.Tap("ProfileRow#3");
  Settle(game, "player");
}

SCENARIO("ranking/endless") {
  OpenSignedInMenu(game);
  game.Tap("ButtonEndless");
  Settle(game, "empty");
  Driver::Find("BoardPlayEndless")->Get<BoardPlayEndless>()->OnLoaded(SampleEndlessRows(20, 12));
  Settle(game);
}

SCENARIO("ranking/arena-offline") {
  WriteProfile(SaveProfile::mid);
  ReachStage(9, 2);
  StartInQuietMenu(game);
  // Cut off after the menu has started, and without signing in, so tapping the arena leads to the
  // sign-in prompt.
  Settings::Current().networkReachable = false;
  game.Tap("ButtonArena");
  Settle(game, "sign-in");
  game.Tap("ConfirmPopup/Cancel");
  Settle(game, "closed");
}

SCENARIO("ranking/arena") {
  OpenSignedInMenu(game);
  game.Tap("ButtonArena");
  Settle(game, "empty");
  auto& board = *Driver::Find("BoardArena")->Get<BoardArena>();
  ArenaRoom room = SampleRoom(50, 9);
  board.OnGetRoomCurrent({.rank = 5, .room = 12, .data = room});
  Settle(game);
  // Half an hour past a full day, so the same room is now shown as over.
  room.info.SetTimeCreated(Clock::UtcNow().AddHours(-24.5));
  board.OnGetRoomCurrent({.rank = 9, .room = 12, .data = room});
  // Two slow drags of 450 units bring the list to another part before the picture.
  for (int drag = 0; drag < 2; ++drag) game.Drag({540, 600}, {540, 1050}, 120);
  Settle(game, "over");
  game.Tap("ButtonInformation");
  Settle(game, "rules");
  game.Tap("Information/Close");
  // A rise, no change and a fall in rank, for places 3, 17 and 44 of the room.
  for (const auto& [label, rankPlus, top] : {std::tuple("up", 1, 3), {"kept", 0, 17}, {"down", -1, 44}}) {
    board.boardReward->Setup(6, rankPlus, top, board.arenaReward->GetGift(6, top));
    Settle(game, label, 2);
    // The reward has to be collected and gone before the next Setup fills the same board.
    game.Tap("Collect");
    game.StepSeconds(1);
  }
}

}  // namespace tf
