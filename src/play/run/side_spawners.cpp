/*
 * Sends enemies across the screen from set directions, with a warning first. EnemySpawner creates
 * the stage's direction spawners as its children and gives each its time; each then listens to the
 * run's clock and fires once. Firing shows a marker placed by WarningManager, waits, and launches
 * the enemies from the spawner's child points.
 */
#include "play/run/side_spawners.h"

#include "core/catalogue/data_spawn_enemies.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/pools/pooling_manager.h"
#include "core/scenes/camera_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "play/run/crossing.h"
#include "play/run/game_play_data.h"

namespace tf {

namespace {

constexpr float kWarningSeconds = 3;
constexpr float kMarkerMargin = 2;
// The HUD's top bar (buttons, clock, level bar) reaches this much further down; a marker must not hide the level.
constexpr float kMarkerTopClearance = 1.6F;
// A marker is about 2.3 across; its middle stays this far from the skill buttons.
constexpr float kMarkerButtonClearance = 1.4F;

// The nearest point outside `box` in a straight line, and within `bounds`; the point itself if there is none.
Vec2 OutOf(const Rect& box, Vec2 point, const Rect& bounds) {
  if (box.IsEmpty() || !box.Contains(point)) return point;
  // The candidates are the point's projections onto the four sides. For a box from (0, 0) to (4,
  // 4) and the point (1, 2), the left side at distance 1 wins; if that lies out of bounds, (1, 0)
  // at distance 2 is taken.
  const std::array ways{Vec2(box.min.x, point.y), Vec2(box.max.x, point.y), Vec2(point.x, box.min.y),
                        Vec2(point.x, box.max.y)};
  Vec2 nearest = point;
  float shortest = std::numeric_limits<float>::infinity();
  for (const Vec2& way : ways) {
    if (bounds.Contains(way) && Distance(way, point) < shortest) {
      nearest = way;
      shortest = Distance(way, point);
    }
  }
  return nearest;
}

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
  // The flag is raised before the routine starts, so later clock changes during the warning don't
  // start it again.
  if (spawned || GamePlay_Data::TimeSeconds() <= timeSpawn) return;
  spawned = true;
  Run(IESpawn());
}

Routine EnemyDirectionSpawner::IESpawn() {
  // The spawner's position serves as an offset from the main camera, so the crossing is placed
  // around the view of this moment. The marker then lies kCrossingRunUp back along the direction
  // of travel.
  const Vec2 middle = PositionChanger::Change(CameraManager::GetCamera("main")->Position() + Position(), "main", "ui");
  const Ref<SceneObject> warningObj = WarningManager::Instance->CallWaring(middle - Object().Up() * kCrossingRunUp);
  co_await Seconds(kWarningSeconds);
  AudioManager::PlaySoundStatic("warning_direction_enemy");
  warningObj->SetActive(false);
  // Each child point supplies a direction, its own up axis, and its offset from the spawner.
  for (const SceneObject* point : Object().Children())
    SendAcross(enemySource, point->Up(), point->Position() - Position());
}

SceneObject* WarningManager::CallWaring(Vec2 pos) const {
  Rect bounds = CameraManager::GetCamera("ui")->View().Grown(-kMarkerMargin);
  bounds.max.y -= kMarkerTopClearance;
  SceneObject* marker = PoolingManager::GetObjectPooled(warningSource, parent.Get());
  // The position is first clamped into the view and then moved off the buttons. OutOf accepts only
  // places within the same bounds, so the second step can't undo the first; if none fits, the
  // marker stays over the buttons.
  marker->SetPosition(OutOf(KeptClear(), glm::max(glm::min(pos, bounds.max), bounds.min), bounds));
  return marker;
}

// The buttons stand in one column.
Rect WarningManager::KeptClear() const {
  Rect column;
  if (!keepClear) return column;
  for (const SceneObject* child : keepClear->Children()) {
    // Hidden buttons take no space, so a marker may use their place.
    if (!child->IsActive() || !child->Get<Element>()) continue;
    const Rect box = Element::WorldBoxOf(*child);
    column = column.IsEmpty() ? box : Rect{glm::min(column.min, box.min), glm::max(column.max, box.max)};
  }
  // An empty column must not be grown, or the margin would turn it into a real box that pushes
  // markers away from nothing.
  return column.IsEmpty() ? column : column.Grown(kMarkerButtonClearance);
}

}  // namespace tf
