#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/save/code_number.h"
#include "core/save/ids.h"
#include "engine/scene/component.h"
#include "platform/clock.h"

namespace tf {

class Knot_Body;

/// The values of one run, none of them saved: level, experience, gold, kills, clock and talents.
/// The static operations need the play scene, but for CountEnemiesKilled; writes made while it unloads are dropped.
class GamePlay_Data : public Component {
 public:
  /// The talents held and their levels, in the order first taken.
  using Talents = std::vector<std::pair<TalentID, int>>;

  static inline Ref<GamePlay_Data> Instance;

  Event<> onExpChanged;
  Event<> onLevelChanged;
  /// Raised every second of game time, also while the clock stands still.
  Event<> onTimeChanged;
  Event<> onGoldChanged;
  Event<> onCountEnemiesKilledChanged;

  static int Level() { return Instance->level; }
  static void SetLevel(int value);
  /// Experience within the level.
  static int Exp() { return Instance->exp; }
  /// More than the level needs raises the level, once for all the levels gained.
  static void SetExp(int value);
  static int ExpMax() { return GetExpForLevel(Level()); }
  /// Experience banked by gems that vanished, which the next gem brings along.
  static int ExpSave() { return Instance->expSave; }
  static void SetExpSave(int value) { Instance->expSave = value; }

  /// The run's clock: whole seconds of game time outside boss phases.
  static TimeSpan TimeGame() { return Instance->timeGame; }
  static float TimeSeconds() { return static_cast<float>(TimeGame().totalSeconds()); }
  static void SetTimeGame(TimeSpan value);
  static int Gold() { return Instance->gold; }
  static void SetGold(int value);
  static int CountEnemiesKilled() { return Instance ? Instance->countEnemies.value() : 0; }
  static void SetCountEnemiesKilled(int value);
  /// A second fall in the same run ends it.
  static constexpr int kRevivalsPerRun = 1;
  static int CountReborn() { return Instance->countReborn; }
  static void SetCountReborn(int value) { Instance->countReborn = value; }

  /// The vehicles collected, which a revived hero takes over.
  static const std::vector<Ref<Knot_Body>>& KnotBodys() { return Instance->knotBodys; }
  static void AddKnotBodys(const Ref<Knot_Body>& link);

  /// Raises its level, unless it is a consumable or at the top, and then posts TalentChanged.
  static void AddTalent(TalentID talentID);
  /// 0 for one that is not held.
  static int GetLevelTalent(TalentID talentID);
  static const Talents& GetTalents() { return Instance->talentIDs; }
  /// Posts TalentChanged for every talent held, for the weapons of a new hero.
  static void ReloadTalents();

  /// The experience gems on the map, by type.
  static void AddDiamond(const std::string& type) { ++Instance->diamonds[type]; }
  static void RemoveDiamond(const std::string& type);
  static int GetCountDiamond(const std::string& type);

 private:
  static int GetExpForLevel(int level);

  void OnWake() override { Instance = this; }
  void OnStart() override;
  Routine IEClock();

  CodeInt exp;
  CodeInt expSave;
  CodeInt level;
  TimeSpan timeGame;
  CodeInt gold;
  CodeInt countEnemies;
  CodeInt countReborn;
  std::vector<Ref<Knot_Body>> knotBodys;
  Talents talentIDs;
  std::map<std::string, int> diamonds;

  DESCRIBE(GamePlay_Data, Component)
};

}  // namespace tf
