/*
 * Sends out two kinds of pooled projectile, a straight bullet and a rain that stays in one area.
 * Both are filled with the current damage and talent figures before they are set going, and a shot
 * is dropped when the pool yields nothing.
 */
#include "play/heroes/woodie/woodie_attack.h"

#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "play/projectiles/bullet_rain.h"
#include "play/projectiles/growing_shot.h"

namespace tf {
namespace {

constexpr float kRainRest = 5;
constexpr float kRainDistance = 3;

}  // namespace

void Woodie_Attack::Fire(SceneObject& victim) {
  auto* bullet = PoolingManager::GetObjectPooled<BulletTriggerWoodie>(bulletSource, posAttack->Position());
  if (!bullet) return;
  bullet->damager = damager();
  bullet->rangeExplosive = Current(database->ratioRangeExplosive);
  bullet->ratioDamageExplosive = Current(database->ratioDamageExplosive);
  // The victim gives only the direction. The flight is equally long however near it stands.
  bullet->Fire(Normalized(victim.Position() - Position()) * StraightShot::kFlight);
}

// The rest is added to the rain's own duration, and the multiplier scales both: a 4 second rain
// comes every 9 seconds at 1, and every 4.5 at 0.5.
float BulletRain_Attack::timeAttack() const { return timeAttackMultiply * (Current(database->durations) + kRainRest); }

Routine BulletRain_Attack::IEFire() {
  co_await NextFrame();
  const SceneObject* target = woodie_Attack->target();
  if (!target) co_return;
  // The distance is fixed: a target 6 units away has the rain centred halfway, and one nearer than
  // 3 has the centre beyond it.
  const Vec2 point = Position() + Normalized(target->Position() - Position()) * kRainDistance;
  auto* rain = PoolingManager::GetObjectPooled<BulletRain>(bulletRainSource, point);
  if (!rain) co_return;
  rain->layerTarget = layerTarget;
  rain->damage = damager().damage;
  rain->duration = Current(database->durations);
  rain->Range = Current(database->sizes);
  // Comes last, so that the rain starts with this shot's figures and not with those of an earlier
  // use.
  rain->Action();
}

REGISTER(Woodie_FindTarget, Woodie_Attack, BulletRain_Attack);

}  // namespace tf
