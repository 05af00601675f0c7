/*
 * Hands out one shared set of test switches, loaded from content at a fixed path. SetValue writes
 * through the same reference that the static getters read, so its changes show at once.
 */
#include "core/catalogue/game_settings.h"

#include "core/catalogue/loaded_copy.h"
#include "engine/content/check.h"
#include "engine/content/register.h"

namespace tf {
namespace {

// Used for both the declaration below and the load in Instance, so the two cannot name different
// content.
constexpr std::string_view kPath = "catalogue/GameSettings";
const NeededContent kNeeded(kPath);

}  // namespace

GameSettings& GameSettings::Instance() { return LoadedCopy<GameSettings>(kPath); }

// Leaves fastSpawnBoss and quick as they were.
void GameSettings::SetValue(bool openMap, bool testService, bool testButton) {
  Instance().openMap = openMap;
  Instance().testService = testService;
  Instance().testButton = testButton;
}

REGISTER(GameSettings);

}  // namespace tf
