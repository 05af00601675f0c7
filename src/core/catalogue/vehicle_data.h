/*
 * Plain stat blocks for the kinds of vehicle, held by the vehicle records as starting values and
 * handed out as grown copies.
 */
#pragma once

#include "engine/content/describe.h"

namespace tf {

/// A vehicle's stats. Each kind has a class of its own below.
struct VehicleData {
  // GetData returns derived stats in a pointer to this base, so deleting them there needs a
  // virtual destructor.
  virtual ~VehicleData() = default;
  DESCRIBE_FIELDS(VehicleData)
};

struct VehicleRangeAttackData : VehicleData {
  float damage = 0;
  float range = 0;
  float timeAttack = 0;
  DESCRIBE(VehicleRangeAttackData, VehicleData, damage, range, timeAttack)
};

struct VehicleAutoData : VehicleData {
  float timeAttack = 0;
  DESCRIBE(VehicleAutoData, VehicleData, timeAttack)
};

// Adds no stat, but gives the machine gun a type distinct from VehicleLightningData.
struct VehicleMachineGunData : VehicleRangeAttackData {
  DESCRIBE(VehicleMachineGunData, VehicleRangeAttackData)
};

struct VehicleLightningData : VehicleRangeAttackData {
  DESCRIBE(VehicleLightningData, VehicleRangeAttackData)
};

struct VehicleFreezeData : VehicleRangeAttackData {
  // Seconds; for this kind the level raises this and not damage.
  float timeFreeze = 0;
  DESCRIBE(VehicleFreezeData, VehicleRangeAttackData, timeFreeze)
};

struct VehicleBurnData : VehicleData {
  float timeBurn = 10;
  float damageBurn = 10;
  DESCRIBE(VehicleBurnData, VehicleData, timeBurn, damageBurn)
};

struct VehicleHealData : VehicleAutoData {
  // In percent already, and shown without scaling.
  float percentageHeal = 0;
  DESCRIBE(VehicleHealData, VehicleAutoData, percentageHeal)
};

struct VehicleShieldData : VehicleAutoData {
  float timeShield = 0;
  DESCRIBE(VehicleShieldData, VehicleAutoData, timeShield)
};

}  // namespace tf
