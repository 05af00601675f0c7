#include "play/weapons/talents/burst_weapons.h"

#include "core/pools/pooling_manager.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/projectiles/laser.h"
#include "play/projectiles/strike.h"
#include "play/weapons/talents/burst.h"

namespace tf {
namespace {

constexpr float kQuakeGap = 0.5F;
constexpr float kShotGap = 0.1F;
constexpr float kLightningCooldown = 4;
constexpr float kLaserCooldown = 2;
constexpr float kLaserRange = 10;
constexpr int kFirstLaserCount = 2;

/// Fires at the first `count` targets in turn, each where it is by then, even if it has died meanwhile.
Routine FireInTurn(std::vector<SceneObject*> found, int count, std::function<void(Vec2)> fire) {
  const std::vector<Ref<SceneObject>> targets(found.begin(), found.begin() + std::clamp(count, 0, Count(found)));
  for (const SceneObject* target : targets) {
    if (target) fire(target->Position());
    co_await Seconds(kShotGap);
  }
}

}  // namespace

REGISTER(Earthquake_Attack, Lightning_Attack, Laser_Attack);

void Earthquake_Attack::Attack() {
  const auto quake = [this](int) {
    ShowEffect(earthquakeSource, Position(), Current(database->ranges));
    Earthquake();
  };
  Run(Burst(kQuakeGap, [this] { return Current(database->counts); }, quake));
}

void Earthquake_Attack::Earthquake() {
  findTarget->Range = Current(database->ranges);
  for (SceneObject* target : findTarget->FindTargets()) Hit(*target, damager().Scaled(Current(database->ratioDamages)));
}

float Lightning_Attack::timeAttack() const { return timeAttackMultiply * kLightningCooldown; }

void Lightning_Attack::Attack() {
  auto targets = findTarget->FindTargets();
  Random::Shuffle(targets);
  Run(FireInTurn(std::move(targets), Current(database->countLightnings), [this](Vec2 point) { Strike(point); }));
}

void Lightning_Attack::Strike(Vec2 point) {
  auto* strike = PoolingManager::GetObjectPooled<PointerLightning>(isSuper() ? lightningSourceSuper : lightningSourceNormal, point);
  if (!strike) return;
  strike->damager = damager().Scaled(database->ratioDamage);
  strike->layerTarget = findTarget->layerTarget;
  strike->Range = Current(database->ranges);
  strike->Fire(point);
}

float Laser_Attack::timeAttack() const { return timeAttackMultiply * kLaserCooldown; }

void Laser_Attack::Attack() {
  findTarget->Range = kLaserRange;
  Run(FireInTurn(findTarget->FindTargets(), Current(database->countLaser, kFirstLaserCount), [this](Vec2 point) { FireAt(point); }));
}

void Laser_Attack::FireAt(Vec2 point) {
  auto* beam = PoolingManager::GetObjectPooled<Laser>(laserSources, Position());
  if (!beam) return;
  beam->Object().SetLocalScale(Current(database->sizes, 1.0F));
  GameExtension::LookAt(beam->Object(), kUp, point);
  beam->layerTarget = findTarget->layerTarget;
  beam->damager = damager().Scaled(Current(database->ratioDamages, 1.0F));
}

}  // namespace tf
