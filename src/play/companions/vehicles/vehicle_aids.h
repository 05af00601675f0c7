#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "play/companions/vehicles/vehicle_weapon.h"

namespace tf {

/// A timed weapon that does the hero some good at the event of its animation.
class VehicleAid : public Vehicle_Auto_Attack {
 public:
  Ref<Skeleton> skeletonAnimation;
  std::string stateAttack = "attack";

 private:
  virtual void Aid(SceneObject& hero) = 0;

  void OnWake() override;
  void Attack() override;

  DESCRIBE(VehicleAid, Vehicle_Auto_Attack, skeletonAnimation, stateAttack)
};

/// Restores a share of the hero's hit points.
class Vehicle_Heal : public VehicleAid {
 public:
  float percentageHeal() const { return Powered(VehicleStats<VehicleHealData>(*this).percentageHeal); }

 private:
  void Aid(SceneObject& hero) override;

  DESCRIBE(Vehicle_Heal, VehicleAid)
};

class Vehicle_Shield : public VehicleAid {
 public:
  /// Shown at each shielding; it hides itself.
  Ref<SceneObject> shieldObj;

  float timeShield() const { return Powered(VehicleStats<VehicleShieldData>(*this).timeShield); }

 private:
  void Aid(SceneObject& hero) override;

  DESCRIBE(Vehicle_Shield, VehicleAid, shieldObj)
};

}  // namespace tf
