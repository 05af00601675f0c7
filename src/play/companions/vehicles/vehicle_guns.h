#pragma once

#include <string>

#include "core/motion/line.h"
#include "engine/animation/skeleton.h"
#include "play/companions/vehicles/vehicle_weapon.h"

namespace tf {

/// An aimed weapon whose shot leaves at the event of its attack animation.
class VehicleGun : public Vehicle_Attack {
 public:
  Template bulletSource;
  Ref<SceneObject> posAttack;
  Ref<Skeleton> skeletonAnimation;
  std::string stateAttack = "attack";

 protected:
  virtual void Fire(Vec2 point) = 0;
  virtual float animationSpeed() const { return 1; }

 private:
  void OnWake() override;
  void Attack(SceneObject& victim) override;

  DESCRIBE(VehicleGun, Vehicle_Attack, bulletSource, posAttack, skeletonAnimation, stateAttack)
};

class Vehicle_MachineGun_Attack : public VehicleGun {
 public:
  /// Its up axis follows the target.
  Ref<SceneObject> cannon;

 private:
  void OnUpdate() override;
  void Fire(Vec2 point) override;
  float animationSpeed() const override { return std::max(1 / timeAttack(), 1.0F); }

  DESCRIBE(Vehicle_MachineGun_Attack, VehicleGun, cannon)
};

class Vehicle_FreezeGun_Attack : public VehicleGun {
 public:
  float timeFreeze() const { return Powered(VehicleStats<VehicleFreezeData>(*this).timeFreeze); }

 private:
  void Fire(Vec2 point) override;

  DESCRIBE(Vehicle_FreezeGun_Attack, VehicleGun)
};

/// Each attack is one hit, and an arc that clings to the victim until the next.
class Vehicle_Lightning_Attack : public Vehicle_Attack {
 public:
  Template lightningSource;
  Ref<SceneObject> posAttack;

 private:
  void Attack(SceneObject& victim) override;
  void Idle() override;

  Ref<Line> lightningObj;
  /// The pooled line may have ended early and serve another vehicle by now.
  int connection = 0;

  DESCRIBE(Vehicle_Lightning_Attack, Vehicle_Attack, lightningSource, posAttack)
};

/// Leaves burning ground wherever it drives.
class Vehicle_Burn_Attack : public Component, public IObjectInit, public IObjectDestroyed {
 public:
  Template burnSource;

  float timeBurn() const { return VehicleStats<VehicleBurnData>(*this).timeBurn; }
  Damager damager() { return {Powered(VehicleStats<VehicleBurnData>(*this).damageBurn), this}; }

  void Attack();
  void OnObjectInited() override { action = true; }
  void OnObjectDestroyed() override { action = false; }

 private:
  void OnUpdate() override;

  /// Where the last fire was dropped.
  Vec2 pos{};
  bool action = false;

  DESCRIBE(Vehicle_Burn_Attack, Component, burnSource)
};

}  // namespace tf
