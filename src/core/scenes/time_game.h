#pragma once

namespace tf {

/// Keeps the engine's time scale at the product of four factors, so that a pausing board, an advert, the speed buttons
/// and a tutorial hint never undo one another. Each factor is a value, not a count, and is 1 again in a new scene.
class TimeGame {
 public:
  /// Start-up hook.
  static void Init();

  static float TimeScalePauseGame();
  static float TimeScaleAds();
  static float TimeSpeedGame();
  static float TimeTutorial();

  static void SetTimeScalePauseGame(float value);
  static void SetTimeScaleAds(float value);
  /// Posts SpeedGameChanged.
  static void SetTimeSpeedGame(float value);
  static void SetTimeTutorial(float value);

  /// Applies the product over a scale that was set directly.
  static void Reload();

 private:
  float timeScalePauseGame = 1;
  float timeScaleAds = 1;
  float timeSpeedGame = 1;
  float timeTutorial = 1;
};

}  // namespace tf
