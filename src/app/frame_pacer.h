#pragma once

#include <chrono>

#include "engine/scene/time.h"

namespace tf {

/// Says how many frames of logic to run before each drawing, so that they come at 60 a second on any display.
class FramePacer {
 public:
  using Instant = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::nanoseconds kFrame =
      std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  /// A machine that is further behind plays slower instead.
  static constexpr int kMostFramesPerDrawing = 5;

  explicit FramePacer(Instant now) : due(now) {}

  /// Those that have fallen due since the last call.
  int TakeFrames(Instant now);
  Instant nextDue() const { return due; }

 private:
  Instant due;
};

}  // namespace tf
