#pragma once

#include <chrono>

#include "engine/ui/text.h"
#include "platform/clock.h"

namespace tf {

/// Shows the run's gold.
class GoldCatcher : public Component {
 public:
  Ref<Text> goldText;

 private:
  void OnStart() override;

  DESCRIBE(GoldCatcher, Component, goldText)
};

/// Shows the run's kills.
class CountEnemiesCatcher : public Component {
 public:
  Ref<Text> countEnemiesText;

 private:
  void OnStart() override;

  DESCRIBE(CountEnemiesCatcher, Component, countEnemiesText)
};

/// Counts a stage's time down, and the time of any other mode up.
class TimeGameCatcher : public Component {
 public:
  Ref<Text> timeText;

 private:
  void OnStart() override;
  void OnTimeChanged();

  TimeSpan maxTime;

  DESCRIBE(TimeGameCatcher, Component, timeText)
};

/// Shows in its own text how many frames the game ran in the last second on the wall clock.
class FPS : public Component {
  void OnUpdate() override;

  std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
  int frames = 0;

  DESCRIBE(FPS, Component)
};

/// Shows a mark while the game runs faster than normal.
class SpeedMark : public Component {
 public:
  Ref<SceneObject> mark;

 private:
  void OnStart() override;
  void Refresh();

  DESCRIBE(SpeedMark, Component, mark)
};

/// Keeps a panel on the side of the screen that the player chose.
class UISide : public Component {
  void OnStart() override;
  void Place();

  DESCRIBE(UISide, Component)
};

}  // namespace tf
