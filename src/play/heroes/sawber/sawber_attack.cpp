/*
 * Drives two weapons that share one damage source: saws thrown at each strike, and side blades
 * that grind on a timer of their own. The side blades hunt the same layers as the main target
 * finder, copied on waking. Their routine starts with each life, and its handle is kept so that
 * the previous one can be stopped.
 */
#include "play/heroes/sawber/sawber_attack.h"

#include "engine/content/register.h"
#include "play/combat/hit.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/saw_bumerang.h"

namespace tf {
namespace {

constexpr float kThrowDegrees = 30;
constexpr float kThrowDistance = 6;
constexpr float kBladeGap = 0.2F;

}  // namespace

void Sawber_Attack::OnWake() {
  AnimatedAttack::OnWake();
  leftFindTargets->layerTarget = findTarget->layerTarget;
  rightFindTargets->layerTarget = findTarget->layerTarget;
}

// With each life, since a support hero falls and returns.
void Sawber_Attack::OnObjectInited() {
  AnimatedAttack::OnObjectInited();
  // Without this, a loop left from an earlier life would grind beside the new one and double the
  // damage.
  sideBlades.Stop();
  sideBlades = Run(TakeDamageArea());
}

void Sawber_Attack::Strike() {
  // Only the direction of the marker counts, not its distance. Facing along (1, 0), the saws head
  // for about (5.2, 3) and (5.2, -3) from the hero.
  const Vec2 ahead = Normalized(posAttack->Position() - Position());
  for (const float turn : {kThrowDegrees, -kThrowDegrees}) {
    auto* saw = Arm<SawBumerang>(sawSource, Position(), damager(), findTarget->layerTarget);
    // If no saw can be had for the first side, the second is not tried either.
    if (!saw) return;
    saw->Object().SetLocalScale(Current(database->sizes, 1.0F));
    saw->Fire(Object(), Position() + Rotated(ahead, turn) * kThrowDistance);
  }
}

Routine Sawber_Attack::TakeDamageArea() {
  co_await EndOfFrame();
  while (true) {
    const Damager hit = damager().Scaled(static_cast<float>(Current(database->ratioDamges, 1)));
    HitAll(leftFindTargets->FindTargets(), hit);
    HitAll(rightFindTargets->FindTargets(), hit);
    co_await Seconds(kBladeGap);
  }
}

REGISTER(Sawber_FindTarget, Sawber_Attack);

}  // namespace tf
