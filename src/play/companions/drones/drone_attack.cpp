/*
 * Drives a drone's attacks from search to shot. IEAttack looks for a target and starts the attack
 * animation, and the animation's event calls the subclass's Fire with whatever `target` holds by
 * then. The subclasses arm a projectile with the drone's damage and the search's own layers, then
 * launch it.
 */
#include "play/companions/drones/drone_attack.h"

#include "engine/content/register.h"
#include "play/companions/companion.h"
#include "play/heroes/aim.h"
#include "play/hud/joystick.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/bullet_curve.h"
#include "play/projectiles/lightning_strike.h"
#include "play/projectiles/tornado_storm.h"

namespace tf {

namespace {

constexpr float kSearchGap = 0.1F;
constexpr float kAimRate = 10;
constexpr float kCruiseRate = 5;
constexpr float kMissileGap = 0.1F;

}  // namespace

REGISTER(Coron_Attack, Craze_Attack, Fronzy_Attack, Tornado_Attack);

Damager Drone_Attack::damager() {
  // An upgrade of 20 turns a damage of 50 into 50 * (1 + 20 / 100) = 60.
  return {Upgraded(data->currentData().damage, GeneralUpgradeID::increaseBaseDamageSpirit), this};
}

void Drone_Attack::OnWake() {
  data = Get<Drone_Data>();
  findTarget = Get<Drone_FindTarget>();
  const auto fire = [this] {
    // The event comes after the search, and the target may be gone by then; in that case no shot
    // is fired.
    if (target) Fire(*target);
  };
  skeletonAnimation->OnEventOf(stateAttack, {this, fire});
}

void Drone_Attack::OnLateUpdate() {
  // A target takes precedence over the joystick, and with neither the body is not turned here.
  if (target) {
    TurnUpTowards(*body, target->Position() - Position(), kAimRate);
  } else if (const Vec2 steering = Joystick::Instance->direction(); steering != Vec2()) {
    TurnUpTowards(*body, steering, kCruiseRate);
  }
}

Routine Drone_Attack::IEAttack() {
  while (true) {
    target = findTarget->FindTarget();
    if (target) Attack();
    co_await Seconds(target ? timeAttack() : kSearchGap);
  }
}

void Drone_Attack::Attack() { skeletonAnimation->PlayOnce(kAttackTrack, stateAttack, kActionMix); }

void Coron_Attack::Fire(SceneObject& victim) {
  auto* bolt = Arm<LightningStrike>(lightningSource, posAttack->Position(), damager(), findTarget->layerTarget);
  bolt->Fire(Object(), &victim);
}

Routine Craze_Attack::IEVolley(Vec2 point) {
  for (int i = 0; i < countBulletOnTurn; ++i) {
    auto* missile = Arm<BulletCurve>(bulletSource, Position(), damager(), findTarget->layerTarget);
    // Centres the curves on 0: 5 missiles get -2, -1, 0, 1 and 2, and 4 get -1.5, -0.5, 0.5 and
    // 1.5.
    missile->curve = static_cast<float>(i) - static_cast<float>(countBulletOnTurn - 1) / 2;
    missile->Range = rangeExplosive;
    missile->Fire(ScatteredRound(point, rangeFire));
    co_await Seconds(kMissileGap);
  }
}

void Fronzy_Attack::Fire(SceneObject& victim) {
  auto* shot = Arm<BulletFreeze>(bulletSource, Position(), damager(), findTarget->layerTarget);
  shot->timeFreeze = timeFreeze();
  shot->Fire(victim.Position());
}

void Tornado_Attack::Fire(SceneObject& victim) {
  Shoot<TornadoStorm>(tornadoStormSource, Position(), victim.Position(), damager(), findTarget->layerTarget);
}

}  // namespace tf
