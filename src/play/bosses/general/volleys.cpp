/*
 * Fires the ranged attacks of bosses: fans of blades or bullets, single shots in a row, growing
 * fields, and one blast over an area. Each Action starts an IEFire routine and returns a wait in
 * seconds, and IEFire spaces out the shots. The damage travels with the projectiles, except in the
 * cluster attack, which hits whatever overlaps its area at the moment of the blast.
 */
#include "play/bosses/general/volleys.h"

#include <array>

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "play/bosses/general/bumerang.h"
#include "play/enemies/spawning.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/matrix_bullet.h"

namespace tf {

REGISTER(Boss_Bumerang, Boss_RadiatingBullets, Boss_StraightBullets, Boss_MatrixBullet, Boss_ClusterBullets);

namespace {

constexpr float kAimSeconds = 1;
constexpr float kShotSeconds = 0.5F;
constexpr std::string_view kShotSound = "strong_shoots";

constexpr float kBumerangWait = 3.5F;
/// Degrees from the hero's direction, like the next.
constexpr std::array kBumerangFan{-90.0F, -54.0F, -18.0F, 18.0F, 54.0F};
constexpr std::array kBulletFan{20.0F, 10.0F, 0.0F, -10.0F, -20.0F};

// Matches the waits in IEFire: two rounds of 0.5 + 5 seconds.
constexpr float kRadiatingWait = 11;
constexpr int kVolleyCount = 2;
constexpr float kVolleyRestSeconds = 5;

// One second of aiming and five shots of 0.5 seconds each make 3.5.
constexpr float kStraightWait = 3.5F;
constexpr int kStraightCount = 5;

constexpr float kMatrixWait = 10;
constexpr float kMatrixSeconds = 5;

constexpr float kClusterWait = 5;
constexpr float kClusterWarningSeconds = 2;

/// A fan without a direction opens upwards.
Vec2 InFan(Vec2 direction, float degrees) { return Rotated(direction == Vec2() ? Vec2(0, 1) : direction, degrees); }

}  // namespace

float Boss_Bumerang::Action() { return Restart(IEFire(), kBumerangWait); }

Routine Boss_Bumerang::IEFire() {
  co_await IEAim(kAimSeconds);
  Fire(DirectionToHero(*this));
}

void Boss_Bumerang::Fire(Vec2 direction) {
  AudioManager::PlaySoundStatic(kShotSound);
  // Steps of 36 degrees: the nearest blades pass 18 degrees to either side of the hero's
  // direction, and none flies straight along it.
  for (const float degrees : kBumerangFan) {
    const Vec2 point = AimPoint(*this, InFan(direction, degrees));
    Shoot<Bumerang>(bumerangSource, posAttack->Position(), point, {damage, this}, layerTarget);
  }
}

float Boss_RadiatingBullets::Action() {
  StopRoutines();
  Run(IEFire());
  return kRadiatingWait;
}

Routine Boss_RadiatingBullets::IEFire() {
  for (int i = 0; i < kVolleyCount; ++i) {
    // Read once a round, so a hero who moves within the half second is not followed by the second
    // fan.
    const Vec2 direction = DirectionToHero(*this);
    Fire(direction);
    co_await Seconds(kShotSeconds);
    Fire(direction);
    co_await Seconds(kVolleyRestSeconds);
  }
}

void Boss_RadiatingBullets::Fire(Vec2 direction) {
  AudioManager::PlaySoundStatic(kShotSound);
  for (const float degrees : kBulletFan) {
    const Vec2 point = AimPoint(*this, InFan(direction, degrees));
    Shoot<Bullet>(bulletSource, posAttack->Position(), point, {damage, this}, layerTarget);
  }
}

float Boss_StraightBullets::Action() { return Restart(IEFire(), kStraightWait); }

Routine Boss_StraightBullets::IEFire() {
  // The flag stays up through all five shots, not just the aiming.
  lookAtPlayer = true;
  co_await Seconds(kAimSeconds);
  for (int i = 0; i < kStraightCount; ++i) {
    const Vec2 point = AimPoint(*this, DirectionToHero(*this));
    Shoot<Bullet>(bulletSource, posAttack->Position(), point, {damage, this}, layerTarget);
    AudioManager::PlaySoundStatic(kShotSound);
    co_await Seconds(kShotSeconds);
  }
  lookAtPlayer = false;
}

float Boss_MatrixBullet::Action() {
  StopRoutines();
  Run(IEFire());
  return kMatrixWait;
}

Routine Boss_MatrixBullet::IEFire() {
  // With the default count, fields start at 0, 5 and 10 seconds; a failed Arm still uses up its
  // five seconds.
  for (int i = 0; i < countBullet; ++i) {
    if (auto* field = Arm<MatrixBullet>(bulletSource, Position(), {damage, this}, layerTarget)) {
      // Turned before Fire, so each field sets out at its own random angle.
      field->Object().SetRotation(Random::Angle());
      field->Fire();
    }
    co_await Seconds(kMatrixSeconds);
  }
}

float Boss_ClusterBullets::Action() { return Restart(IEFire(), kClusterWait); }

// The end can come during the warning, when IEFire has not yet hidden the area.
void Boss_ClusterBullets::OnObjectDestroyed() {
  clusterArea->Object().SetActive(false);
  clusterBullets->SetActive(false);
}

Routine Boss_ClusterBullets::IEFire() {
  lookAtPlayer = true;
  co_await WalkUpToHero(*this);
  clusterArea->Object().SetActive(true);
  co_await Seconds(kClusterWarningSeconds);
  clusterBullets->SetActive(true);
  AudioManager::PlaySoundStatic("machine_shoots");
  // Comes before the area is switched off, because the overlap is asked of that area's collider.
  TakeDamage();
  clusterArea->Object().SetActive(false);
  lookAtPlayer = false;
}

void Boss_ClusterBullets::TakeDamage() {
  for (const Collider* target : Physics::Overlap(*clusterArea, layerTarget)) Hit(target->Object(), {damage, this});
}

}  // namespace tf
