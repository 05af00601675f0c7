#include "play/bosses/summons.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "play/bosses/shots/summoning_marks.h"

namespace tf {
namespace {

constexpr float kWallStep = 1;
constexpr int kStrikes = 8;
constexpr float kStrikeGapSeconds = 0.2F;
constexpr float kStrikeScatter = 4;
constexpr float kStrikeRadius = 2.5F;

std::optional<RayHit> WallBetween(Vec2 from, Vec2 to) {
  return Physics::Linecast(from, to, LayerMask::Named({"Wall"}));
}

}  // namespace

REGISTER(Boss4_Spawner, Boss12_Spawner, Boss1_SpawnerLightning);

void BossSpawnRing::OnAttack() {
  for (int i = 0; i < countSpawn; ++i) {
    Vec2 point = Position() + Direction(RingAngle(i, countSpawn)) * radius;
    if (const auto wall = WallBetween(Position(), point)) point = MoveTowards(wall->point, Position(), kWallStep);
    if (auto* mark = PoolingManager::GetObjectPooled<WarningSpawner>(spawnerObj, point)) mark->spawnSource = enemySpawn;
  }
}

float Boss1_SpawnerLightning::Action() {
  Run(IEAction());
  return DrawWait();
}

void Boss1_SpawnerLightning::OnAttack() {
  action = false;
  Run(IESeries());
}

Routine Boss1_SpawnerLightning::IESeries() {
  AudioManager::PlaySoundStatic("boss1_attack_thunder");
  const Vec2 centre = HeroPosition();
  for (int i = 0; i < kStrikes; ++i) {
    PlaceMark(i == 0 ? centre : centre + Random::InsideUnitCircle() * kStrikeScatter);
    co_await Seconds(kStrikeGapSeconds);
  }
}

void Boss1_SpawnerLightning::PlaceMark(Vec2 point) {
  if (const auto wall = WallBetween(Position(), point)) point = MoveTowards(Position(), wall->point, kWallStep);
  if (auto* mark = Arm<LightningSpawn_Boss1>(lightningWarningObject, point, damager(), layerTarget)) {
    mark->Range = kStrikeRadius;
    mark->listEnemySpawns = listEnemySpawns;
  }
}

}  // namespace tf
