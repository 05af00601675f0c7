/*
 * Spreads the volleys of the quake and laser weapons over time by running Burst or FireInTurn from
 * each Attack. Damage and size are read as each quake or beam goes off, so a level gained midway
 * changes the rest. The laser's count and targets are fixed when its volley starts.
 */
#include "play/weapons/talents/burst_weapons.h"

#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/projectiles/laser.h"

namespace tf {
namespace {

constexpr float kQuakeGap = 0.5F;
constexpr float kLaserCooldown = 2;
constexpr int kFirstLaserCount = 2;

}  // namespace

REGISTER(Earthquake_Attack, Lightning_Attack, Laser_Attack);

void Earthquake_Attack::Attack() {
  const auto quake = [this](int) {
    ShowEffect(earthquakeSource, Position(), Current(database->ranges));
    Earthquake();
  };
  // The count is asked before each quake; 3 gives quakes at 0, 0.5 and 1 second.
  Run(Burst(kQuakeGap, [this] { return Current(database->counts); }, quake));
}

void Earthquake_Attack::Earthquake() {
  // The same value scales the effect, so the drawn circle matches the searched one.
  findTarget->Range = Current(database->ranges);
  for (SceneObject* target : findTarget->FindTargets()) Hit(*target, damager().Scaled(Current(database->ratioDamages)));
}

float Laser_Attack::timeAttack() const { return timeAttackMultiply * kLaserCooldown; }

void Laser_Attack::Attack() {
  findTarget->Range = range();
  Run(FireInTurn(findTarget->FindTargets(), Current(database->countLaser, kFirstLaserCount),
                 [this](int, Vec2 point) { FireAt(point); }));
}

void Laser_Attack::FireAt(Vec2 point) {
  const Damager hit = damager().Scaled(Current(database->ratioDamages, 1.0F));
  auto* beam = Arm<Laser>(laserSources, Position(), hit, findTarget->layerTarget);
  if (!beam) return;
  beam->Object().SetLocalScale(Current(database->sizes, 1.0F));
  GameExtension::LookAt(beam->Object(), kUp, point);
}

}  // namespace tf
