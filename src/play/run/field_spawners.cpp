/*
 * Drops poison around the main camera at random intervals for as long as its routine runs. The
 * routine starts only in the normal mode and above the normal level.
 */
#include "play/run/field_spawners.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/growth.h"
#include "core/scenes/camera_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "play/enemies/spawning.h"

namespace tf {

namespace {

constexpr Vec2 kReach{5, 10};
constexpr float kGrowthPerStage = 0.2F;

}  // namespace

REGISTER(PoisonSpawner, DiamondSpawner);

void PoisonSpawner::OnStart() {
  const GameSetup& setup = GameSetup::Current();
  if (setup.gameMode == GameMode::normal && setup.gameLevel != GameLevel::normal) Run(IESpawn());
}

Routine PoisonSpawner::IESpawn() {
  // The stage does not change during a run, so the damage is worked out once and reused for each
  // pool.
  const Damager damager{damage * Growth(kGrowthPerStage, GameSetup::Current().stageSelected), this};
  while (true) {
    // The wait comes first, so no pool appears at the very start.
    co_await Seconds(Random::Range(timeSpawns.x, timeSpawns.y));
    const Vec2 offset{Random::Range(-kReach.x, kReach.x), Random::Range(-kReach.y, kReach.y)};
    // The camera is read at the moment of the drop, so pools follow the hero's progress. They fall
    // up to 5 to either side of it and up to 10 above or below.
    SpawnPoison(poisonSource, CameraManager::GetCamera("main")->Position() + offset, damager, range, timeLife);
  }
}

}  // namespace tf
