/*
 * Turns two guns every frame and lets their Attack fire only while the barrel is on a target.
 * OnUpdate hands GunMount::Aim the origin, range and rest direction, Aim updates target and
 * lookTarget, and Attack checks both before it shoots. Until the talent is chosen, constants or a
 * template value stand in for the level's numbers.
 */
#include "play/weapons/talents/aimed_guns.h"

#include "engine/content/register.h"
#include "play/heroes/aim.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/bullet.h"
#include "play/weapons/talents/ordnance.h"

namespace tf {
namespace {

constexpr float kTurnRate = 10;

constexpr int kFirstMissileCount = 2;
constexpr float kFirstMissileRatio = 4;
constexpr float kGapAtMuzzle = 0.2F;
constexpr float kGapAtTarget = 0.3F;

}  // namespace

REGISTER(Missile_Attack, Penetrating_Attack);

void GunMount::Aim(Vec2 origin, float range, Vec2 rest) {
  findTarget->Range = range;
  if (!findTarget->AcceptTarget(target)) target = findTarget->FindTargetNearest();
  const float degreesOff = TurnUpTowards(*body, target ? target->Position() - origin : rest, kTurnRate);
  // Stays as it was when there is no target, which is why IsOnTarget checks both.
  if (target) lookTarget = degreesOff < kAimedWithinDegrees;
}

void Missile_Attack::OnUpdate() { mount.Aim(Position(), range(), head->Position() - Position()); }

void Missile_Attack::Attack() {
  if (!mount.IsOnTarget()) return;
  const Vec2 goal = mount.target->Position();
  const Vec2 ahead = Normalized(goal - Position());
  const int count = Current(database->counts, kFirstMissileCount);
  for (int i = 0; i < count; ++i) {
    // Centres the fan on the line to the target: 2 missiles get factors -0.5 and 0.5, so they
    // start 0.1 to each side and aim 0.15 to each side.
    const Vec2 aside = Vec2(-ahead.y, ahead.x) * (static_cast<float>(2 * i + 1 - count) / 2);
    const Damager hit = damager().Scaled(Current(database->ratioDamages, kFirstMissileRatio));
    auto* missile = Arm<Missile>(bulletSource, mount.posAttack->Position() + aside * kGapAtMuzzle, hit,
                                 mount.findTarget->layerTarget);
    if (!missile) return;
    missile->rangeExplosive = rangeExplosive();
    missile->Fire(goal + aside * kGapAtTarget);
  }
}

void Penetrating_Attack::OnUpdate() { mount.Aim(Position(), range(), playerBody->Up()); }

void Penetrating_Attack::Attack() {
  if (!mount.IsOnTarget()) return;
  Fire();
  // The next shot needs another Aim to find the barrel on target again.
  mount.lookTarget = false;
}

void Penetrating_Attack::Fire() {
  const Vec2 muzzle = mount.posAttack->Position();
  const Damager hit = damager().Scaled(Current(database->ratioDamages, ratioDamage));
  Shoot<Bullet>(bulletSource, muzzle, muzzle + mount.posAttack->Up(), hit, mount.findTarget->layerTarget);
}

}  // namespace tf
