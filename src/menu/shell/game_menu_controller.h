#pragma once

#include "core/save/ids.h"
#include "engine/scene/component.h"

namespace tf {

/// Starts the menu's music and opens the boards that are due. It must start after the tab bar.
class GameMenu_Controller : public Component {
 public:
  void PopDailyGift();
  void PopRate();
  void PopQuest();
  void PopRemindUpgrade();
  /// Goes back to the hero who was on trial.
  void PopTryHero();
  /// These reopen the board of the mode just played.
  void PopArena() { PopBoardOf(GameMode::arena, "BoardArena"); }
  void PopEndless() { PopBoardOf(GameMode::endless, "BoardPlayEndless"); }
  void PopFightboss() { PopBoardOf(GameMode::fightboss, "BoardPlayFightboss"); }

  void RatePop();
  void Feedback();

 private:
  void OnStart() override;

  static void PopBoardOf(GameMode mode, std::string_view boardName);
  static void GoToUpgrade();
  Routine CheckHidenBaner();

  DESCRIBE(GameMenu_Controller, Component, RatePop, Feedback)
};

}  // namespace tf
