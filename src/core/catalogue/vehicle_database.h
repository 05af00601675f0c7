/*
 * Joins a vehicle's fixed record with the level kept in the save. Calls without a level read the
 * saved one and pass it to the virtual version, so a kind supplies only the versions that take a
 * level. VehicleDatabaseOf adds the starting stats of one kind and turns its typed GetStats into
 * the GetData that code knowing just the base can call.
 */
#pragma once

#include <memory>

#include "core/catalogue/vehicle_data.h"
#include "core/save/ids.h"
#include "engine/content/record.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"

namespace tf {

/// A kind of vehicle joined with its saved level.
class VehicleDatabase : public Record {
 public:
  // The key for both the saved level and the description text, so two records sharing it would
  // share a level.
  VehicleID vehicleID = VehicleID::none;
  Sprite largeImage;
  /// Its Vehicle_Data names this record in turn.
  Template source;
  bool comingSoon = false;
  // Counts as reached at this level itself. The level setter and the prices do not consult it.
  int levelMax = 30;

  // Reads the save at each call, so a change shows at once in every method that uses it.
  int level() const;
  // Can be const because it changes the save and not the record.
  void SetLevel(int value) const;
  // A saved level above levelMax also counts as the maximum.
  bool isMaxLevel() const { return level() >= levelMax; }
  /// The gems that the next level costs.
  int priceUpgrade() const;
  /// The gems that reaching `level` costs.
  static int GetPriceUpgrade(int level);
  const Template& GetSource() const { return source; }

  /// The stats as this kind's own stats class.
  virtual std::unique_ptr<VehicleData> GetData(int level) const = 0;
  // Gives the stats at the saved level; the caller owns the copy.
  std::unique_ptr<VehicleData> GetData() const { return GetData(level()); }
  // Virtual so that each kind can put its own stats into the shared text.
  virtual std::string GetDescribe(int level) const;
  std::string describe() const { return GetDescribe(level()); }

  DESCRIBE(VehicleDatabase, Record, vehicleID, largeImage, source, comingSoon, levelMax)
};

/// The record of a vehicle whose stats are a `Data`.
template <class Data>
class VehicleDatabaseOf : public VehicleDatabase {
 public:
  // The values before growth; the kinds below grow a copy.
  Data data;

  // Returns the kind's own type, so code that knows the kind needs no cast.
  virtual Data GetStats(int level) const = 0;
  using VehicleDatabase::GetData;
  // This override would hide the base's GetData without arguments, hence the using line above it.
  std::unique_ptr<VehicleData> GetData(int level) const override { return std::make_unique<Data>(GetStats(level)); }

  DESCRIBE(VehicleDatabaseOf, VehicleDatabase, data)
};

// Levels raise its damage.
class VehicleMachineGunDatabase : public VehicleDatabaseOf<VehicleMachineGunData> {
 public:
  VehicleMachineGunData GetStats(int level) const override;
  std::string GetDescribe(int level) const override;
  DESCRIBE(VehicleMachineGunDatabase, VehicleDatabaseOf<VehicleMachineGunData>)
};

// Levels raise timeFreeze and leave damage alone.
class VehicleFreezeGunDatabase : public VehicleDatabaseOf<VehicleFreezeData> {
 public:
  VehicleFreezeData GetStats(int level) const override;
  std::string GetDescribe(int level) const override;
  DESCRIBE(VehicleFreezeGunDatabase, VehicleDatabaseOf<VehicleFreezeData>)
};

// Levels raise damage, while timeAttack stays.
class VehicleLightningDatabase : public VehicleDatabaseOf<VehicleLightningData> {
 public:
  VehicleLightningData GetStats(int level) const override;
  std::string GetDescribe(int level) const override;
  DESCRIBE(VehicleLightningDatabase, VehicleDatabaseOf<VehicleLightningData>)
};

// Levels raise damageBurn, while timeBurn stays.
class VehicleBurnDatabase : public VehicleDatabaseOf<VehicleBurnData> {
 public:
  VehicleBurnData GetStats(int level) const override;
  std::string GetDescribe(int level) const override;
  DESCRIBE(VehicleBurnDatabase, VehicleDatabaseOf<VehicleBurnData>)
};

// Levels raise timeShield, by the smallest step of the six kinds.
class VehicleShieldDatabase : public VehicleDatabaseOf<VehicleShieldData> {
 public:
  VehicleShieldData GetStats(int level) const override;
  std::string GetDescribe(int level) const override;
  DESCRIBE(VehicleShieldDatabase, VehicleDatabaseOf<VehicleShieldData>)
};

// Levels raise percentageHeal, while timeAttack stays.
class VehicleHealDatabase : public VehicleDatabaseOf<VehicleHealData> {
 public:
  VehicleHealData GetStats(int level) const override;
  std::string GetDescribe(int level) const override;
  DESCRIBE(VehicleHealDatabase, VehicleDatabaseOf<VehicleHealData>)
};

}  // namespace tf
