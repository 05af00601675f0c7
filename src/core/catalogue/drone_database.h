#pragma once

#include <memory>

#include "core/catalogue/drone_data.h"
#include "core/save/code_number.h"
#include "core/save/ids.h"
#include "engine/content/record.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"

namespace tf {

/// A drone's fixed description joined with its saved progress.
class DroneDatabase : public Record {
 public:
  DroneID droneID = DroneID::none;
  std::string droneName;
  /// Only the placeholder goes without a template and a skill.
  Optional<Template> source;
  Sprite icon;
  Sprite largeImage;
  Optional<Sprite> iconSkill;
  /// In gems.
  CodeInt priceUnlock;
  int order = 0;

  int level() const;
  void SetLevel(int value) const;
  bool used() const;
  bool unlocked() const;
  void Unlock() const;
  bool commingSoon() const { return droneID == DroneID::comingSoon; }

  /// The gold that the next level costs.
  virtual int priceUpgrade() const = 0;
  std::string nameSkill() const;
  virtual std::string describeSkill() const;
  /// The stats at the saved level, as this drone's own stats class.
  virtual std::unique_ptr<DroneData> GetData() const { return std::make_unique<DroneData>(); }

  std::string Validate() const override;

  DESCRIBE(DroneDatabase, Record, droneID, droneName, source, icon, largeImage, iconSkill, priceUnlock, order)
};

/// The menu's card for a drone that is yet to come.
class DroneCommingSoonDatabase : public DroneDatabase {
 public:
  int priceUpgrade() const override { return 0; }
  DESCRIBE(DroneCommingSoonDatabase, DroneDatabase)
};

/// The record of a drone whose stats are a `Data`.
template <class Data>
class DroneDatabaseOf : public DroneDatabase {
 public:
  Data data;

  virtual Data GetStats() const = 0;
  std::unique_ptr<DroneData> GetData() const override { return std::make_unique<Data>(GetStats()); }

  DESCRIBE(DroneDatabaseOf, DroneDatabase, data)
};

class CrazeDatabase : public DroneDatabaseOf<CrazeData> {
 public:
  int priceUpgrade() const override;
  std::string describeSkill() const override;
  CrazeData GetStats() const override;
  DESCRIBE(CrazeDatabase, DroneDatabaseOf<CrazeData>)
};

class CoronDatabase : public DroneDatabaseOf<CoronData> {
 public:
  int priceUpgrade() const override;
  std::string describeSkill() const override;
  CoronData GetStats() const override;
  DESCRIBE(CoronDatabase, DroneDatabaseOf<CoronData>)
};

class FronzyDatabase : public DroneDatabaseOf<FronzyData> {
 public:
  int priceUpgrade() const override;
  std::string describeSkill() const override;
  FronzyData GetStats() const override;
  DESCRIBE(FronzyDatabase, DroneDatabaseOf<FronzyData>)
};

class TornadoDatabase : public DroneDatabaseOf<TornadoData> {
 public:
  int priceUpgrade() const override;
  std::string describeSkill() const override;
  TornadoData GetStats() const override;
  DESCRIBE(TornadoDatabase, DroneDatabaseOf<TornadoData>)
};

}  // namespace tf
