#pragma once

#include <cstdint>

#include "engine/scene/global.h"

namespace tf {

/// The engine's two clocks. Real time is frames / 60; game time runs at the time scale.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kRealDelta = 1.0F / kFramesPerSecond;
  static constexpr float kMaxScale = 5;

  /// Game seconds of this frame. A change of scale shows from the next frame.
  static float Delta() { return Global<Time>().delta; }
  static double Now() { return Global<Time>().now; }
  static double RealNow() { return static_cast<double>(Frame()) / kFramesPerSecond; }
  static int64_t Frame() { return Global<Time>().frame; }

  static float Scale() { return Global<Time>().scale; }
  static void SetScale(float scale);

  static void BeginFrame();

 private:
  int64_t frame = 0;
  double now = 0;
  float scale = 1;
  float delta = kRealDelta;
};

}  // namespace tf
