#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "platform/result.h"
#include "platform/store.h"

namespace tf {

/// The whole game but its window and its loudspeaker, so that main() and playtest run the very same thing.
class Game {
 public:
  /// Opens the save and reads the settings. No scene is loaded yet.
  static Result<std::unique_ptr<Game>> Open(const std::filesystem::path& dataDir, uint32_t seed);

  /// Loads the start scene and runs the start-up hooks.
  void Start();
  void Step();

 private:
  explicit Game(std::unique_ptr<Store> store) : store(std::move(store)) {}

  std::unique_ptr<Store> store;
  Engine engine;
};

}  // namespace tf
