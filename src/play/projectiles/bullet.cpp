/*
 * Sends shots off in a straight line and decides what ends them. `Fire` gives the mover its goal
 * and a callback for the end of the flight, while contacts arrive through `OnTriggerEnter` and
 * each target struck through `OnStruck`, where a kind adds its push or freeze.
 */
#include "play/projectiles/bullet.h"

#include "core/util/geometry.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kForceUnit = 100;

}  // namespace

REGISTER(Bullet, BulletFreeze, BulletAOE);

void PiercingShot::Fire(Vec2 point) {
  FlyPast(point, {this, &PiercingShot::DestroyBullet});
  GameExtension::LookAt(Object(), kUp, point);
}

void PiercingShot::DestroyBullet() {
  ShowEffect(explosiveSource, Position());
  Vanish();
}

void Bullet::OnTriggerEnter(Collider& other) {
  Projectile::OnTriggerEnter(other);
  if (pointerMovement->useBlock && IsBlock(other)) DestroyBullet();
}

void Bullet::OnStruck(Collider& target) {
  ShowEffect(explosiveSource, Position());
  PushAhead(target, force * kForceUnit);
}

void BulletFreeze::OnTriggerEnter(Collider& other) {
  Projectile::OnTriggerEnter(other);
  // Unlike `Bullet`, this one stops at a wall whatever `useBlock` says.
  if (IsBlock(other)) DestroyBullet();
}

void BulletFreeze::OnStruck(Collider& target) {
  // A target that cannot be frozen is still pushed.
  if (auto* freezable = target.Get<IFreeze>()) freezable->Freeze(timeFreeze);
  PushAhead(target, kShotForce);
}

void BulletAOE::Fire(Vec2 point) {
  // A flight that meets no wall ends quietly, without burst or damage.
  pointerMovement->SetDestination(StraightShot::EndOfFlight(Position(), point),
                                  {this, [this] { Object().SetActive(false); }});
  GameExtension::LookAt(Object(), kUp, point);
}

void BulletAOE::OnTriggerEnter(Collider& other) {
  if (!GameExtension::EqualsLayer(other, pointerMovement->layerBlock)) return;
  HitTargets();
  VanishIn(explosiveSource);
}

}  // namespace tf
