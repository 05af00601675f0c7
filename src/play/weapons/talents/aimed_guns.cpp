#include "play/weapons/talents/aimed_guns.h"

#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "play/projectiles/bullet.h"
#include "play/weapons/talents/ordnance.h"

namespace tf {
namespace {

constexpr float kTurnRate = 10;
constexpr float kAimTolerance = 10;

constexpr float kMissileRange = 6;
constexpr float kMissileBlastRadius = 1.5F;
constexpr int kFirstMissileCount = 2;
constexpr float kFirstMissileRatio = 4;
constexpr float kGapAtMuzzle = 0.2F;
constexpr float kGapAtTarget = 0.3F;

constexpr float kPenetratingRange = 7;

}  // namespace

REGISTER(Missile_Attack, Penetrating_Attack);

void GunMount::Aim(Vec2 origin, float range, float restRotation) {
  findTarget->Range = range;
  if (!findTarget->AcceptTarget(target)) target = findTarget->FindTargetNearest();
  const float wanted = target ? Quaternion2D::FromToRotation(kUp, target->Position() - origin) : restRotation;
  body->SetRotation(BlendRotation(body->Rotation(), wanted, kTurnRate * Time::Delta()));
  if (target) lookTarget = std::abs(DeltaAngle(body->Rotation(), wanted)) < kAimTolerance;
}

void Missile_Attack::OnUpdate() {
  mount.Aim(Position(), kMissileRange, Quaternion2D::FromToRotation(kUp, head->Position() - Position()));
}

void Missile_Attack::Attack() {
  if (!mount.IsOnTarget()) return;
  const Vec2 goal = mount.target->Position();
  const Vec2 ahead = Normalized(goal - Position());
  const int count = Current(database->counts, kFirstMissileCount);
  for (int i = 0; i < count; ++i) {
    const Vec2 aside = Vec2(-ahead.y, ahead.x) * (static_cast<float>(2 * i + 1 - count) / 2);
    auto* missile = PoolingManager::GetObjectPooled<Missile>(bulletSource, mount.posAttack->Position() + aside * kGapAtMuzzle);
    if (!missile) return;
    missile->layerTarget = mount.findTarget->layerTarget;
    missile->damager = damager().Scaled(Current(database->ratioDamages, kFirstMissileRatio));
    missile->rangeExplosive = kMissileBlastRadius;
    missile->Fire(goal + aside * kGapAtTarget);
  }
}

void Penetrating_Attack::OnUpdate() { mount.Aim(Position(), kPenetratingRange, playerBody->Rotation()); }

void Penetrating_Attack::Attack() {
  if (!mount.IsOnTarget()) return;
  Fire();
  mount.lookTarget = false;
}

void Penetrating_Attack::Fire() {
  const Vec2 muzzle = mount.posAttack->Position();
  auto* bullet = PoolingManager::GetObjectPooled<Bullet>(bulletSource, muzzle);
  if (!bullet) return;
  bullet->layerTarget = mount.findTarget->layerTarget;
  bullet->damager = damager().Scaled(Current(database->ratioDamages, ratioDamage));
  bullet->Fire(muzzle + mount.posAttack->Up());
}

}  // namespace tf
