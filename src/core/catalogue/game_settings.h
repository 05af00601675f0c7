#pragma once

#include "engine/content/record.h"

namespace tf {

/// Switches for testing the game. All are off as shipped.
class GameSettings : public Record {
 public:
  /// A fresh save reads every stage as won with three stars.
  bool openMap = false;
  /// Sign-in answers with a test user.
  bool testService = false;
  bool testButton = false;
  /// Waves last seconds instead of minutes.
  bool fastSpawnBoss = false;
  /// Vehicles come sooner and in greater numbers.
  bool quick = false;

  /// The running game's copy. Changes last until it is closed.
  static GameSettings& Instance();

  static bool OpenMap() { return Instance().openMap; }
  static bool TestService() { return Instance().testService; }
  static bool TestButton() { return Instance().testButton; }
  static bool FastSpawnBoss() { return Instance().fastSpawnBoss; }
  static bool Quick() { return Instance().quick; }
  static void SetValue(bool openMap, bool testService, bool testButton);

  DESCRIBE(GameSettings, Record, openMap, testService, testButton, fastSpawnBoss, quick)
};

}  // namespace tf
