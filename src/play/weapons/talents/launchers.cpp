/*
 * Turns the shots of four talents into bursts of pooled objects. Each Attack runs a Burst that
 * calls Launch at gaps of 0.2 seconds. Launch takes an object from the pool at the weapon's
 * position, fills in its figures and its hit, and only then sets it moving with Fire or Action.
 */
#include "play/weapons/talents/launchers.h"

#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "play/weapons/burst.h"
#include "play/weapons/talents/black_hole.h"
#include "play/weapons/talents/ordnance.h"

namespace tf {
namespace {

constexpr float kLaunchGap = 0.2F;
constexpr float kDropDistance = 2;

}  // namespace

REGISTER(BlackHole_Attack, Mines_Attack, Rocket_Attack, OilBottle_Attack);

void BlackHole_Attack::Attack() {
  Run(Burst(kLaunchGap, [this] { return Current(database->countBlackHoles); }, [this](int) { Launch(); }));
}

void BlackHole_Attack::Launch() {
  auto* hole = PoolingManager::GetObjectPooled<BlackHole>(blackHoleSource, Position());
  // Without an object from the pool this one launch is skipped, and the burst is left alone.
  if (!hole) return;
  hole->Range = Current(database->ranges);
  hole->timeLife = timeLife();
  hole->timeImpact = timeImpact;
  hole->damager = damager().Scaled(database->ratioDamage);
  hole->Action(Position() + RandomHeading() * kDropDistance);
}

void Mines_Attack::Attack() {
  Run(Burst(kLaunchGap, [this] { return Current(database->countMines); }, [this](int) { Launch(); }));
}

void Mines_Attack::Launch() {
  auto* mine = PoolingManager::GetObjectPooled<Mines>(minesSource, Position());
  if (!mine) return;
  // A pooled mine may still hold the figures of its last use, so all three are written before
  // Fire.
  mine->Range = Current(database->ranges);
  mine->timeLife = timeLife();
  mine->damager = damager().Scaled(database->ratioDamage);
  mine->Fire(Position() + RandomHeading() * kDropDistance);
}

void Rocket_Attack::Attack() {
  Run(Burst(kLaunchGap, [this] { return Current(database->countRockets); }, [this](int) { Launch(); }));
}

void Rocket_Attack::Launch() {
  auto* rocket =
      PoolingManager::GetObjectPooled<Rocket>(isSuper() ? rocketSourceSuper : rocketSourceNormal, Position());
  if (!rocket) return;
  rocket->Object().SetLocalScale(Current(database->sizes));
  // Counted from the end of the rocket's one-second hover: a value of 3 means it explodes 4
  // seconds after Fire at the latest.
  rocket->timeLife = timeLife();
  rocket->damager = damager().Scaled(Current(database->ratioDamages));
  rocket->Fire(RandomHeading());
}

void OilBottle_Attack::Attack() {
  const auto count = [this] { return Current(database->countBottles); };
  // The first angle is drawn once, when the lambda is made, so the bottles of a burst share it.
  // With 4 bottles and a first angle of 30 they go to 30, 120, 210 and 300 degrees.
  Run(Burst(kLaunchGap, count,
            [this, count, first = RandomDegrees()](int i) { Launch(first + ShareOfCircle(i, count())); }));
}

void OilBottle_Attack::Launch(int degrees) {
  auto* bottle = PoolingManager::GetObjectPooled<OilBottle>(oilBottleSource, Position());
  if (!bottle) return;
  bottle->Range = rangeAttack();
  bottle->timeLife = timeLife();
  bottle->damager = damager().Scaled(database->ratioDamage);
  bottle->Fire(Position() + Direction(static_cast<float>(degrees)) * radius);
}

}  // namespace tf
