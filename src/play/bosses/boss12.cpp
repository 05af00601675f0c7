/*
 * Lights a set of fire balls in turn, each of which goes out when it bursts and is lit again by a
 * later attack. The balls are switched on and off in place, so they stay under their parent, where
 * IERelease finds them.
 */
#include "play/bosses/boss12.h"

#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kReleaseSeconds = 0.3F;

}  // namespace

REGISTER(Boss12_SpawnBallFire, Bullet_Boss12, Circle_BallFire_Boss12, Boss12_SpawnFire);

void Boss12_SpawnBallFire::OnObjectDestroyed() {
  for (SceneObject* ball : parentBallFire->Children()) ball->SetActive(false);
}

Routine Boss12_SpawnBallFire::IERelease() {
  for (int i = 0; SceneObject* ball = parentBallFire->Child(i); ++i) {
    ball->SetActive(true);
    ball->Get<Bullet_Boss12>()->damager = damager();
    co_await Seconds(kReleaseSeconds);
  }
}

void Bullet_Boss12::OnTriggerEnter(Collider& other) {
  if (damager.taker) Projectile::OnTriggerEnter(other);
}

void Bullet_Boss12::DestroyBullet() {
  ShowEffect(explosiveSource, Position());
  Object().SetActive(false);
}

void Circle_BallFire_Boss12::OnUpdate() {
  // DeltaAngle wraps the sum, so the angle does not grow with time.
  Object().SetLocalRotation(DeltaAngle(0, Object().LocalRotation() + degreesPerSecond * Time::Delta()));
}

}  // namespace tf
