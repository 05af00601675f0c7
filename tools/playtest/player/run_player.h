#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "playtest/driver.h"
#include "playtest/player/pilot.h"

namespace tf {

/// `bot` dodges, collects, picks talents and uses skills; `idle` only answers boards and hints. Neither revives.
BOOST_DEFINE_ENUM_CLASS(PlayerKind, bot, idle)

BOOST_DEFINE_ENUM_CLASS(RunOutcome, won, lost, timeout)

struct RunSummary {
  RunOutcome outcome = RunOutcome::timeout;
  /// Game time, boss phases included.
  int seconds = 0;
  int level = 1;
  int kills = 0;
  int gold = 0;
  int peakEnemies = 0;
  int firstLevelUpSeconds = 0;
  /// The least share of its hit points that the hero had, in percent.
  int lowestHealth = 100;
  /// How long each beaten boss phase took from the boss's entrance.
  std::vector<int> bossSeconds;
  /// Sums up the whole course of the run, so that two runs can be compared.
  uint64_t stateHash = 0;
};

/// Plays the run in the open play scene through pointer and key events, up to its result board.
class RunPlayer {
 public:
  RunPlayer(Driver& game, PlayerKind kind) : game(game), kind(kind) {}

  /// A paused game that cannot be got going again is a logged error.
  RunSummary Play(int maxSeconds);
  /// Answers the board that is up, or else steers for a few frames.
  void TakeTurn();
  void ReleaseStick();

  /// Called after every turn.
  std::function<void(const RunSummary&)> onTurn;

 private:
  bool AnswerBoard();
  bool TapIfReady(SceneObject* button);
  void Drive(const SceneObject& hero);
  void UseSkills();
  void HoldStick(Vec2 direction);
  void Observe();

  Driver& game;
  PlayerKind kind;
  Pilot pilot;
  bool stickHeld = false;
  double began = Time::Now();
  std::optional<double> bossCame;
  RunSummary summary;
};

}  // namespace tf
