#pragma once

#include "engine/scene/callback.h"

namespace tf {

/// The lifetime of the scene and of every Global, and the frame that drives them. There is one at a time.
class Engine {
 public:
  Engine() = default;
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame of 1/60 s, all but its drawing.
  void Step();

  /// True when the window is minimised and frames stop, false when they are about to go on.
  static Event<bool>& OnApplicationPause();
};

}  // namespace tf
