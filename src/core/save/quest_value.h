/*
 * Gives each quest counter a getter and a setter over one fixed key of SavePrefs. No value is held
 * here: a getter reads the store afresh and a setter overwrites the entry, so raising a counter
 * takes a read, an addition and a write by the caller. The key strings are part of the save
 * format, so renaming one makes the progress saved under the old name read as the default.
 */
#pragma once

#include "core/save/save_prefs.h"

namespace tf {

/// The saved counters by which quests measure progress. Play raises them and a daily quest's reset sets its own back.
class QuestValue {
 public:
  static int countCompleteAll() { return SavePrefs::GetInt("CountCompleteAllQuest"); }
  static void SetCountCompleteAll(int value) { SavePrefs::SetInt("CountCompleteAllQuest", value); }

  static int countEarnCrystalQuest() { return SavePrefs::GetInt("CountEarnCrystalQuest"); }
  static void SetCountEarnCrystalQuest(int value) { SavePrefs::SetInt("CountEarnCrystalQuest", value); }

  static int countUseCrystal() { return SavePrefs::GetInt("CountUseCrystalQuest"); }
  static void SetCountUseCrystal(int value) { SavePrefs::SetInt("CountUseCrystalQuest", value); }

  static int countEarnNewStar() { return SavePrefs::GetInt("CountEarnNewStarQuest"); }
  static void SetCountEarnNewStar(int value) { SavePrefs::SetInt("CountEarnNewStarQuest", value); }

  static int countKillEnemies() { return SavePrefs::GetInt("CountKillEnemiesQuest"); }
  static void SetCountKillEnemies(int value) { SavePrefs::SetInt("CountKillEnemiesQuest", value); }

  static int countStageWin() { return SavePrefs::GetInt("CountStageWinQuest"); }
  static void SetCountStageWin(int value) { SavePrefs::SetInt("CountStageWinQuest", value); }

  static int countWinContinuousStage() { return SavePrefs::GetInt("CountWinContinuousStageQuest"); }
  static void SetCountWinContinuousStage(int value) { SavePrefs::SetInt("CountWinContinuousStageQuest", value); }

  // This counter starts at 1 where the others start at 0, so a save that has no entry yet already
  // counts one login.
  static int countLogin() { return SavePrefs::GetInt("CountLoginQuest", 1); }
  static void SetCountLogin(int value) { SavePrefs::SetInt("CountLoginQuest", value); }

  static int countUseItem() { return SavePrefs::GetInt("CountUseItemQuest"); }
  static void SetCountUseItem(int value) { SavePrefs::SetInt("CountUseItemQuest", value); }
};

}  // namespace tf
