#pragma once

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
};

}  // namespace tf
