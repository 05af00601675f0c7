#pragma once

#include "core/save/game_datas.h"
#include "playtest/quiet_menu.h"
#include "support/game_test.h"

namespace tf {

/// A player who has reached stage 3, with nothing in the purse. Change the save, then call Open.
class MenuTest : public GameTest {
 protected:
  MenuTest() {
    ReachStage(3);
    GameDatas::SetGold(0);
    GameDatas::SetGem(0);
    GameDatas::SetAncientCoin(0);
  }

  void Open() { StartInQuietMenu(*this); }
  void Restart() {
    Relaunch();
    Open();
  }
  /// Lets the boards that are due open.
  void Enter() {
    StartAt("GameMenu");
    Step();
  }
  void WatchAdvert() {
    Tap("advert_card/Close");
    Step(2);
  }

  static bool Shows(std::string_view name) { return Find(name) != nullptr; }
};

}  // namespace tf
