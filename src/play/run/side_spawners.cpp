#include "play/run/side_spawners.h"

#include "core/catalogue/data_spawn_enemies.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/pools/pooling_manager.h"
#include "core/scenes/camera_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "play/run/crossing.h"
#include "play/run/game_play_data.h"

namespace tf {

namespace {

constexpr float kWarningSeconds = 3;
constexpr float kMarkerMargin = 2;
// The HUD's top bar (buttons, clock, level bar) reaches this much further down; a marker must not hide the level.
constexpr float kMarkerTopClearance = 1.6F;

}  // namespace

REGISTER(EnemySpawner, EnemyDirectionSpawner, WarningManager);

void EnemySpawner::OnStart() {
  const DataSpawnEnemies* table = ResourcesData::GetDataSpawnEnemies(GameSetup::Current().stageSelected);
  if (!table) return;
  for (const EnemySpawnerGroup& group : table->spawnerSources) {
    for (const Template& source : group.source) {
      source.Instantiate(&Object())->Get<EnemyDirectionSpawner>()->SetTimeSpawn(group.timeSpawn);
    }
  }
}

void EnemyDirectionSpawner::SetTimeSpawn(float time) {
  timeSpawn = time;
  spawned = false;
}

void EnemyDirectionSpawner::OnStart() {
  GamePlay_Data::Instance->onTimeChanged.Add(this, &EnemyDirectionSpawner::OnTimeChanged);
}

void EnemyDirectionSpawner::OnTimeChanged() {
  if (spawned || GamePlay_Data::TimeSeconds() <= timeSpawn) return;
  spawned = true;
  Run(IESpawn());
}

Routine EnemyDirectionSpawner::IESpawn() {
  const Vec2 middle = PositionChanger::Change(CameraManager::GetCamera("main")->Position() + Position(), "main", "ui");
  const Ref<SceneObject> warningObj = WarningManager::Instance->CallWaring(middle - Object().Up() * kCrossingRunUp);
  co_await Seconds(kWarningSeconds);
  AudioManager::PlaySoundStatic("warning_direction_enemy");
  warningObj->SetActive(false);
  for (const SceneObject* point : Object().Children())
    SendAcross(enemySource, point->Up(), point->Position() - Position());
}

SceneObject* WarningManager::CallWaring(Vec2 pos) const {
  Rect bounds = CameraManager::GetCamera("ui")->View().Grown(-kMarkerMargin);
  bounds.max.y -= kMarkerTopClearance;
  SceneObject* marker = PoolingManager::GetObjectPooled(warningSource, parent.Get());
  marker->SetPosition(glm::max(glm::min(pos, bounds.max), bounds.min));
  return marker;
}

}  // namespace tf
