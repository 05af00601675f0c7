#pragma once

#include "engine/scene/component.h"
#include "platform/clock.h"

namespace tf {

/// Counts a span down in whole seconds of real time.
class CountDown : public Component {
 public:
  /// Reports the time left now and after every second, down to 0 or below. It replaces a running countdown, and does
  /// nothing on an inactive object.
  void Action(TimeSpan time, Callback<void(TimeSpan)> onTime, Callback<> onTimeEnd);
  void Pause() { active = false; }
  void UnPause() { active = true; }

 private:
  Routine IECount(TimeSpan time, Callback<void(TimeSpan)> onTime, Callback<> onTimeEnd);

  bool active = false;

  DESCRIBE(CountDown, Component, Pause, UnPause)
};

}  // namespace tf
