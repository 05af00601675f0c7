/*
 * Moves mines, rockets, missiles and bottles to their ends and sets them off there. Fire hands a
 * mover the destination and the method to call on arrival; a rocket also races that arrival
 * against its lifetime. Mines and warheads hit what is in range and vanish, while a bottle passes
 * its figures to a pooled fire.
 */
#include "play/weapons/talents/ordnance.h"

#include "core/motion/path_movement.h"
#include "core/pools/pooling_manager.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/projectiles/burn.h"

namespace tf {
namespace {

constexpr float kRocketBlastRadius = 9;
constexpr float kRocketHoverSeconds = 1;
constexpr float kRocketFlight = 50;
constexpr Vec2 kRocketShadowOffset{0.25F, -0.25F};
constexpr float kBottleBend = 1;

}  // namespace

REGISTER(Mines, Rocket, Missile, OilBottle);

void Mines::Fire(Vec2 point) {
  // A mine fired again must not go off by a fuse left from its last use.
  CancelCalls();
  body->SetActive(false);
  Get<PointerMovement>()->SetDestination(point, {this, &Mines::Arm});
}

void Mines::Arm() {
  body->SetActive(true);
  CallAfter(timeLife, [this] { Explosive(); });
}

void Mines::Explosive() {
  HitTargets();
  VanishIn(explosiveSource);
}

void Warhead::Explosive() {
  // When a rocket's time runs out in mid-flight its mover is still under way, and has to be halted
  // before the blast.
  Get<PointerMovement>()->Stop();
  HitTargets();
  VanishIn(explosiveSource);
}

void Warhead::OnTriggerEnter(Collider& other) {
  // A contact only hurts and does not set the warhead off, so one target can take this hit and the
  // blast as well.
  if (GameExtension::EqualsLayer(other, layerTarget)) TakeDamage(other.Object());
}

float Rocket::range() const { return kRocketBlastRadius; }

void Rocket::Fire(Vec2 direction) {
  Object().SetRotation(Quaternion2D::FromToRotation(kRight, direction));
  shadow->SetPosition(Position() + kRocketShadowOffset);
  Run(IEFire(direction));
}

// An arrival that comes first deactivates the rocket, which ends this routine: it explodes once.
Routine Rocket::IEFire(Vec2 direction) {
  co_await Seconds(kRocketHoverSeconds);
  Get<PointerMovement>()->SetDestination(Position() + direction * kRocketFlight, {this, &Rocket::Explosive});
  co_await Seconds(timeLife);
  Explosive();
}

void Missile::Fire(Vec2 point) {
  GameExtension::LookAt(Object(), kUp, point);
  Get<PointerMovement>()->SetDestination(point, {this, &Missile::Explosive});
}

void OilBottle::Fire(Vec2 point) {
  auto* mover = Get<PathMovement>();
  mover->Speed = {this, [this] { return SpeedMove; }};
  mover->SetPath(ArcBetween(Position(), point, kBottleBend), 0, {this, &OilBottle::Explosive});
}

void OilBottle::Explosive() {
  if (auto* burn = PoolingManager::GetObjectPooled<Burn>(burnSource, Position())) {
    burn->damager = damager;
    burn->Range = Range;
    burn->timeLife = timeLife;
    burn->Action();
  }
  // The bottle goes even when the pool had no fire to give.
  Object().SetActive(false);
}

}  // namespace tf
