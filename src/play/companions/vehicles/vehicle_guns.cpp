/*
 * Gives the vehicles their ways of attacking. Guns start an animation and shoot at its event,
 * while lightning hits at once and keeps a pooled line on the victim until `Idle`. The burning
 * vehicle has no target: it drops fire by distance travelled, between being set up and being
 * destroyed.
 */
#include "play/companions/vehicles/vehicle_guns.h"

#include "engine/content/register.h"
#include "play/combat/hit.h"
#include "play/companions/companion.h"
#include "play/enemies/spawning.h"
#include "play/heroes/aim.h"
#include "play/projectiles/bullet.h"

namespace tf {

namespace {

constexpr float kCannonRate = 5;
constexpr float kFireGap = 0.5F;
constexpr float kFireRange = 0.25F;

}  // namespace

REGISTER(Vehicle_MachineGun_Attack, Vehicle_FreezeGun_Attack, Vehicle_Lightning_Attack, Vehicle_Burn_Attack);

void VehicleGun::OnWake() {
  const auto fire = [this] {
    // The target may be gone by the time the event arrives, and then no shot leaves.
    if (target) Fire(target->Position());
  };
  skeletonAnimation->OnEventOf(stateAttack, {this, fire});
}

void VehicleGun::Attack(SceneObject& /*victim*/) {
  // The machine gun speeds its animation up to fit its pace: an attack every 0.25 seconds plays at
  // speed 4, while pauses longer than a second keep speed 1.
  skeletonAnimation->PlayOnce(kOverTrack, stateAttack, kActionMix, animationSpeed());
}

void Vehicle_MachineGun_Attack::OnUpdate() {
  if (target) {
    TurnUpTowards(*cannon, target->Position() - cannon->Position(), kCannonRate);
  } else {
    TurnToRest(*cannon, kCannonRate);
  }
}

void Vehicle_MachineGun_Attack::Fire(Vec2 point) {
  Shoot<Bullet>(bulletSource, posAttack->Position(), point, damager(), layerTarget);
}

void Vehicle_FreezeGun_Attack::Fire(Vec2 point) {
  auto* shot = Arm<BulletFreeze>(bulletSource, posAttack->Position(), damager(), layerTarget);
  // The freeze time has to be on the bullet before it is fired.
  shot->timeFreeze = timeFreeze();
  shot->Fire(point);
}

void Vehicle_Lightning_Attack::Attack(SceneObject& victim) {
  lightningObj = PoolingManager::GetObjectPooled<Line>(lightningSource, posAttack->Position());
  connection = lightningObj->Connect({posAttack.Get(), &SceneObject::Position}, {&victim, &SceneObject::Position},
                                     {this, [this] { return AcceptTarget(target); }});
  Hit(victim, damager());
}

void Vehicle_Lightning_Attack::Idle() {
  if (lightningObj) lightningObj->Disconnect(connection);
  lightningObj = nullptr;
}

void Vehicle_Burn_Attack::Attack() { SpawnPoison(burnSource, Position(), damager(), kFireRange, timeBurn()); }

void Vehicle_Burn_Attack::OnUpdate() {
  // Measured from the last fire, not per frame, so a vehicle standing still adds none.
  if (!action || Distance(Position(), pos) <= kFireGap) return;
  pos = Position();
  Attack();
}

}  // namespace tf
