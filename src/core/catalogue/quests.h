/*
 * Defines the kinds of quest, in two groups. The first follows counters in the save:
 * CounterQuestData takes the functions that read and write one as template arguments, so each such
 * quest only adds its text key. The second works its progress out from what the player has now. It
 * doesn't override OnResetQuest, so a daily reset clears the claim marks of those quests but
 * leaves their progress alone.
 */
#pragma once

#include "core/catalogue/quest_data.h"
#include "core/language/language_manager.h"
#include "core/save/quest_value.h"
#include "engine/ui/format.h"

namespace tf {

/// A quest that follows one saved counter, which its daily reset sets back to `kStart`.
template <int (*kGet)(), void (*kSet)(int), int kStart = 0>
class CounterQuestData : public QuestData {
 public:
  // The text gets the target only, not the current count.
  std::string describe() const override { return Format(LanguageManager::GetText(key), max); }
  // The counter belongs to the save and not to the record. Two records of the same class read the
  // same number, and the daily reset of either sets it back for both.
  int current() const override { return kGet(); }

 protected:
  // Keeps a view and not a copy, so the key must outlive the quest. The string literals passed
  // below do.
  explicit CounterQuestData(std::string_view key) : key(key) {}
  void OnResetQuest() const override { kSet(kStart); }

 private:
  std::string_view key;
};

// QuestData::SetClaimed raises this counter whenever a daily quest is marked as claimed.
struct QuestCompleteAllData : CounterQuestData<QuestValue::countCompleteAll, QuestValue::SetCountCompleteAll> {
  QuestCompleteAllData() : CounterQuestData("describe_quest_countCompleteAll") {}
  // DESCRIBE names QuestData as the base and passes over the counter template, which has no
  // described fields of its own. The other counter quests do the same.
  DESCRIBE(QuestCompleteAllData, QuestData)
};

struct QuestEarnCrystalData
    : CounterQuestData<QuestValue::countEarnCrystalQuest, QuestValue::SetCountEarnCrystalQuest> {
  QuestEarnCrystalData() : CounterQuestData("describe_quest_countEarnCrystal") {}
  DESCRIBE(QuestEarnCrystalData, QuestData)
};

struct QuestEarnNewStarData : CounterQuestData<QuestValue::countEarnNewStar, QuestValue::SetCountEarnNewStar> {
  QuestEarnNewStarData() : CounterQuestData("describe_quest_countEarnNewStar") {}
  DESCRIBE(QuestEarnNewStarData, QuestData)
};

struct QuestKillEnemiesData : CounterQuestData<QuestValue::countKillEnemies, QuestValue::SetCountKillEnemies> {
  QuestKillEnemiesData() : CounterQuestData("describe_quest_countKillEnemies") {}
  DESCRIBE(QuestKillEnemiesData, QuestData)
};

// The reset leaves this counter at 1 instead of 0, so a daily quest with a max of 1 can be claimed
// again straight after it.
struct QuestLoginData : CounterQuestData<QuestValue::countLogin, QuestValue::SetCountLogin, 1> {
  QuestLoginData() : CounterQuestData("describe_quest_login") {}
  DESCRIBE(QuestLoginData, QuestData)
};

struct QuestUseCrystalData : CounterQuestData<QuestValue::countUseCrystal, QuestValue::SetCountUseCrystal> {
  QuestUseCrystalData() : CounterQuestData("describe_quest_countUseCrystal") {}
  DESCRIBE(QuestUseCrystalData, QuestData)
};

struct QuestWinContinuousStageData
    : CounterQuestData<QuestValue::countWinContinuousStage, QuestValue::SetCountWinContinuousStage> {
  QuestWinContinuousStageData() : CounterQuestData("describe_quest_countWinContinuousStage") {}
  DESCRIBE(QuestWinContinuousStageData, QuestData)
};

struct QuestWinStageData : CounterQuestData<QuestValue::countStageWin, QuestValue::SetCountStageWin> {
  QuestWinStageData() : CounterQuestData("describe_quest_countWinStage") {}
  DESCRIBE(QuestWinStageData, QuestData)
};

struct QuestUseItemData : CounterQuestData<QuestValue::countUseItem, QuestValue::SetCountUseItem> {
  QuestUseItemData() : CounterQuestData("describe_quest_countUseItem") {}
  DESCRIBE(QuestUseItemData, QuestData)
};

/// The stars won on one stage.
struct Quest3StarStageData : QuestData {
  // Chooses the stage, while the inherited max is the number of stars to win on it.
  int stage = 1;

  std::string describe() const override;
  int current() const override;
  DESCRIBE(Quest3StarStageData, QuestData, stage)
};

// Needs no field of its own: max is the number of heroes to unlock.
struct QuestOwnHeroData : QuestData {
  std::string describe() const override;
  int current() const override;
  DESCRIBE(QuestOwnHeroData, QuestData)
};

struct QuestOwnDroneData : QuestData {
  std::string describe() const override;
  int current() const override;
  DESCRIBE(QuestOwnDroneData, QuestData)
};

/// The owned items of `rank` or better.
struct QuestOwnEquipmentData : QuestData {
  // A lower bound, so better items count too; max is how many of them are needed.
  int rank = 1;

  std::string describe() const override;
  int current() const override;
  DESCRIBE(QuestOwnEquipmentData, QuestData, rank)
};

/// The heroes, owned or not, at `level` or above.
struct QuestReachLevelHeroData : QuestData {
  // The level to reach, while max says how many heroes must reach it. With level 5 and max 2,
  // heroes at 5 and 8 complete the quest.
  int level = 1;

  std::string describe() const override;
  int current() const override;
  DESCRIBE(QuestReachLevelHeroData, QuestData, level)
};

/// The vehicles at `level` or above.
struct QuestReachLevelVehicleData : QuestData {
  int level = 1;

  std::string describe() const override;
  int current() const override;
  DESCRIBE(QuestReachLevelVehicleData, QuestData, level)
};

}  // namespace tf
