/*
 * Gives a pooled turret a limited life. Plant stores its time and damage and initialises the
 * object; from then on IELife counts down while attacks play an animation whose event fires the
 * bullet. At the end the turret switches its object off.
 */
#include "play/heroes/grove/grove_turrent_attack.h"

#include "engine/content/register.h"
#include "play/combat/object_init.h"
#include "play/heroes/aim.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/bullet.h"

namespace tf {
namespace {

constexpr float kMixOut = 0.2F;
constexpr float kLifeStep = 0.1F;

}  // namespace

void Grove_Turrent_Attack::Plant(float time, const Damager& hit) {
  // Both values go in before the object is initialised, because the life begun in OnObjectInited
  // counts down from timeLife.
  timeLife = time;
  shot = hit;
  Get<ObjectInit>()->InitObject();
}

void Grove_Turrent_Attack::OnWake() {
  Ally_Attack::OnWake();
  skeletonAnimation = GetInChildren<Skeleton>();
  skeletonAnimation->OnEventOf(stateAttack, {this, &Grove_Turrent_Attack::Fire});
}

void Grove_Turrent_Attack::OnObjectInited() {
  Ally_Attack::OnObjectInited();
  Run(IELife());
}

void Grove_Turrent_Attack::Attack(SceneObject& /*victim*/) {
  skeletonAnimation->PlayOnce(kAttackTrack, stateAttack, kMixOut);
}

void Grove_Turrent_Attack::Fire() {
  // The target is checked again here, as it may be gone by the time the animation reaches its
  // event.
  if (target)
    Shoot<Bullet>(bulletSource, posAttack->Position(), target->Position(), damager(), findTarget->layerTarget);
}

Routine Grove_Turrent_Attack::IELife() {
  skeletonAnimation->PlayOnce(kOverTrack, stateApear, kMixOut);
  co_await Seconds(skeletonAnimation->Duration(stateApear));
  // Time is spent in whole steps, so 0.25 seconds takes three of them, and zero leaves just the
  // sprouting.
  for (float left = timeLife; left > 0; left -= kLifeStep) co_await Seconds(kLifeStep);
  Object().SetActive(false);
}

REGISTER(Grove_Turrent_FindTargets, Grove_Turrent_Attack);

}  // namespace tf
