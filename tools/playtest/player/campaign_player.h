#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

namespace tf {

struct CampaignSummary {
  /// The newest stage that the map lets the player start.
  int stage = 1;
  int runs = 0;
  /// Game time spent in runs.
  int runSeconds = 0;
  /// One line a run and the menu after it: "stage 2 normal lost at 312 s, level 14, then 3 bought": hero levels and
  /// general upgrades.
  std::vector<std::string> log;
};

/// Plays the campaign from the save as it stands, from the title screen on, through pointer and key events alone. In
/// the menu it does what a keen new player does: follows the lessons, takes every gift and claim, levels the hero and
/// the general upgrades with all it can afford, wears what it has won, and plays the newest stage on normal. Each run
/// is the bot's.
class CampaignPlayer {
 public:
  explicit CampaignPlayer(Driver& game) : game(game) {}

  /// Until the map offers `untilStage`, or `maxRuns` runs have been played; the winnings of the last run are spent.
  CampaignSummary Play(int untilStage, int maxRuns);

 private:
  void PlayRun();
  void LeaveResult(bool won);
  /// Each errand starts from a quiet menu. A lesson may lead into a run on the way.
  void VisitMenu(bool thenPlay);
  void ClaimQuests();
  void LevelHero();
  void BuyUpgrades();
  void Equip();
  void OpenZone();
  void StartNewestStage();

  /// Answers lessons, gifts, popups and boards until the menu stays quiet. False once the menu is left.
  bool Settle();
  bool AnswerWhatCameUp();
  /// Sees off a popup that asks nothing.
  bool Dismiss();
  bool InMenu() const;
  /// Reached, and past any barrier.
  static bool IsOpen(int stage);
  /// Taps the object if it is there and can be tapped, and lets the game answer.
  bool TapIfReady(std::string_view name);
  bool TapIfReady(SceneObject& button);

  Driver& game;
  CampaignSummary summary;
  int purchases = 0;
};

}  // namespace tf
