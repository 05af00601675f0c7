/*
 * Brings the game up in steps that can fail, then starts it and drives it frame by frame. Open
 * returns a Failure at the first step that goes wrong, so a Game that is handed out has its store,
 * settings and random seeds in place. Start comes after it and is what loads a scene.
 */
#include "app/game.h"

#include "app/start_up.h"
#include "engine/content/check.h"
#include "engine/content/scene_file.h"
#include "engine/math/random.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "online/kits/service_kits.h"
#include "platform/files.h"

namespace tf {
namespace {

constexpr const char* kStartScene = "Start";
const NeededContent kNeeded(SceneFile::PathOf(kStartScene));

}  // namespace

Result<std::unique_ptr<Game>> Game::Open(const std::filesystem::path& dataDir, uint32_t seed) {
  std::error_code error;
  for (const char* needed : {"content/settings.yaml", "atlas/index.txt", "fonts", "audio"}) {
    // With an error code given, exists() does not throw: a path that cannot be examined counts as
    // missing.
    if (std::filesystem::exists(Files::AssetDir() / needed, error)) continue;
    return Failure{
        fmt::format("the game's files are incomplete: {} is missing from {}", needed, Files::AssetDir().string())};
  }
  // An empty name would put the save wherever the game was started from.
  if (dataDir.empty()) return Failure{"there is no folder to keep the save in: name one with --data-dir"};
  auto store = Store::Open(dataDir);
  if (!store) return store.failure();
  Files::SetDataDir(dataDir);

  // The constructor is private, so make_unique could not reach it.
  std::unique_ptr<Game> game(new Game(std::move(*store)));
  if (const auto failure = Settings::Current().Override(dataDir / "settings.yaml")) return *failure;
  Random::Seed(seed);
  // Inverting the bits gives the second generator a different seed: 0 becomes 4294967295.
  CosmeticRandom::Seed(~seed);
  return game;
}

void Game::Start() { Scenes::Open(kStartScene, RunStartUpHooks); }

void Game::Step() {
  // What was posted is delivered first, so the engine's step of the same frame can already act on
  // it.
  ServiceKits::DeliverPosted();
  engine.Step();
}

}  // namespace tf
