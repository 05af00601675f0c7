#include "play/bosses/shots/shoving_shots.h"

#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {
namespace {

constexpr float kOutOfSight = -1000;
constexpr float kLingerSeconds = 2;
constexpr int kBreakTrack = 1;

}  // namespace

REGISTER(BulletBoss2, BulletSpawner);

void ShovingShot::OnTriggerEnter(Collider& other) {
  StraightShot::OnTriggerEnter(other);
  if (IsBlock(other)) End();
}

void BulletBoss2::Fire(Vec2 point) {
  ended = false;
  FlyPast(point, {this, &BulletBoss2::DestroyBullet});
  GameExtension::LookAt(Object(), kUp, point);
}

void BulletBoss2::OnTriggerEnter(Collider& other) {
  if (!ended) ShovingShot::OnTriggerEnter(other);
}

void BulletBoss2::DestroyBullet() {
  if (std::exchange(ended, true)) return;
  pointerMovement->Stop();
  Run(IELinger());
}

Routine BulletBoss2::IELinger() {
  Object().SetDepth(Object().Depth() + kOutOfSight);
  co_await Seconds(kLingerSeconds);
  Vanish();
}

void BulletSpawner::OnWake() {
  ShovingShot::OnWake();
  skeletonAnimation = GetInChildren<Skeleton>();
  skeletonAnimation->OnEventOf(stateAttack, {this, &BulletSpawner::Hatch});
}

void BulletSpawner::Fire(Vec2 point) {
  // A shell that was cleared off the field while breaking must not hatch at the muzzle.
  skeletonAnimation->SetEmpty(kBreakTrack);
  FlyPast(point, {this, &BulletSpawner::Break});
}

void BulletSpawner::Break() { skeletonAnimation->PlayOnce(kBreakTrack, stateAttack); }

void BulletSpawner::Hatch() {
  if (!Object().IsActive()) return;
  Vanish();
  for (const Template& enemy : listEnemySources) GamePlay_SpawnEnemies::StartEnemy(enemy, Position());
}

}  // namespace tf
