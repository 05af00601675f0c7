/*
 * Drives the vehicle weapons in endless routines that attack and then wait. Being set up again
 * restarts a routine from its first attack. Hell fire shortens the waits to a tenth, and since the
 * pace is read anew before each wait, its start and end need no change to the loops.
 */
#include "play/companions/vehicles/vehicle_weapon.h"

#include "engine/content/register.h"
#include "play/companions/companion.h"

namespace tf {

namespace {

constexpr float kSearchGap = 0.2F;
constexpr float kHellFireShare = 0.1F;

// A wait of 2 seconds becomes 0.2 during hell fire; a weapon without the component keeps its own
// pace.
float Hastened(float seconds, const Component& weapon) {
  const auto* hellFire = weapon.Get<Vehicle_HellFire>();
  return hellFire && hellFire->IsHellFire() ? seconds * kHellFireShare : seconds;
}

}  // namespace

REGISTER(Vehicle_Data, Vehicle_HellFire);

float Powered(float value) { return Upgraded(value, GeneralUpgradeID::increasePowerPet); }

void Vehicle_HellFire::HellFire(float time) {
  // Stops an earlier hell fire's countdown, which would otherwise end the new one too soon.
  StopRoutines();
  Run(IEHellFire(time));
  // Restarting the weapons spares them the rest of a long wait already begun.
  if (auto* timed = Get<Vehicle_Auto_Attack>()) timed->OnObjectInited();
  if (auto* aimed = Get<Vehicle_Attack>()) aimed->OnObjectInited();
}

Routine Vehicle_HellFire::IEHellFire(float time) {
  hellFire = true;
  co_await Seconds(time);
  hellFire = false;
}

float Vehicle_Attack::timeAttack() const {
  return Hastened(VehicleStats<VehicleRangeAttackData>(*this).timeAttack, *this);
}

void Vehicle_Attack::OnObjectInited() {
  StopRoutines();
  // An attack that is cut short must not leave its arc behind.
  Idle();
  Run(IEAttack());
}

Routine Vehicle_Attack::IEAttack() {
  while (true) {
    // The old target is kept while it is still acceptable, even if another enemy is now nearer.
    if (!AcceptTarget(target)) target = FindTarget();
    if (target) {
      Attack(*target);
      co_await Seconds(timeAttack());
      Idle();
    } else {
      co_await Seconds(kSearchGap);
    }
  }
}

float Vehicle_Auto_Attack::timeAttack() const {
  return Hastened(VehicleStats<VehicleAutoData>(*this).timeAttack, *this);
}

void Vehicle_Auto_Attack::OnObjectInited() {
  StopRoutines();
  Run(IEAttack());
}

Routine Vehicle_Auto_Attack::IEAttack() {
  while (true) {
    Attack();
    co_await Seconds(timeAttack());
  }
}

}  // namespace tf
