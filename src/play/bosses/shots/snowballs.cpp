#include "play/bosses/shots/snowballs.h"

#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/bosses/boss_attack.h"

namespace tf {
namespace {

constexpr float kBlastRadius = 2;
constexpr float kBreakSeconds = 1.5F;
constexpr int kSplinters = 8;

}  // namespace

REGISTER(BulletSnow, BulletSnow_Boss8);

float BulletSnow::range() const { return kBlastRadius; }

void BulletSnow::Fire(Vec2 point) {
  ended = false;
  pointerMovement->SetDestination(AimPoint(*this, Normalized(point - Position())), {this, &BulletSnow::DestroyBullet});
  GameExtension::LookAt(Object(), kUp, point);
}

void BulletSnow::OnTriggerEnter(Collider& other) {
  if (GameExtension::EqualsLayer(other, layerTarget)) {
    Hit(other.Object(), damager);
    ShowEffect(explosiveSource, Position());
    Push(other, pointerMovement->direction() * kShotForce);
    OnStruck();
  }
  if (GameExtension::EqualsLayer(other, pointerMovement->layerBlock)) OnBlocked();
}

void BulletSnow::DestroyBullet() {
  if (std::exchange(ended, true)) return;
  ShowEffect(explosiveSource, Position());
  HitTargets();
  Object().SetActive(false);
}

void BulletSnow_Boss8::Fire(Vec2 point) {
  BulletSnow::Fire(point);
  Run(IEBreakLater());
}

Routine BulletSnow_Boss8::IEBreakLater() {
  co_await Seconds(kBreakSeconds);
  BreakBall();
}

void BulletSnow_Boss8::BreakBall() {
  FireBall();
  Object().SetActive(false);
}

void BulletSnow_Boss8::OnBlocked() {
  FireBall();
  DestroyBullet();
}

void BulletSnow_Boss8::FireBall() {
  for (int i = 0; i < kSplinters; ++i) {
    const Vec2 point = AimPoint(*this, Direction(RingAngle(i, kSplinters)));
    Shoot<BulletSnow>(miniBallSource, Position(), point, damager, layerTarget);
  }
}

}  // namespace tf
