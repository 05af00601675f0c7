#pragma once

#include "core/save/ids.h"
#include "engine/content/record.h"
#include "engine/routines/routine.h"

namespace tf {

class DataFightboss;
class DataSpawnEnemies;
class DroneDatabase;
class EquipmentDatabase;
class GeneralUpgradeDatabase;
class HeroDatabase;
class MapDatabase;
class QuestData;
class TalentDatabase;
class VehicleDatabase;
class VictoryReward;

/// The catalogue: every record that the game offers, as listed in content/catalogue/ResourcesData.yaml.
/// A look-up gives the first record that matches, or none.
class ResourcesData : public Record {
 public:
  template <class T>
  using List = std::vector<RecordRef<T>>;

  /// Later stages and boss fights replay the waves of this one.
  static constexpr int kLastSpawnTable = 5;

  List<TalentDatabase> talentDatabases;
  List<DataSpawnEnemies> dataSpawnEnemies;
  List<DataSpawnEnemies> dataSpawnEnemiesArena;
  List<DataSpawnEnemies> dataSpawnEnemiesTryHero;
  List<DataSpawnEnemies> dataSpawnEnemiesEndless;
  List<DataFightboss> dataFightbosses;
  List<HeroDatabase> heroDatabases;
  List<EquipmentDatabase> equipmentDatabases;
  List<VictoryReward> victoryRewards;
  List<MapDatabase> mapDatabases;
  List<QuestData> questDatas;
  List<DroneDatabase> droneDatabases;
  List<VehicleDatabase> vehicleDatabases;
  List<GeneralUpgradeDatabase> generalUpgradeDatabases;

  /// The running game's copy.
  static ResourcesData& Instance();
  /// Reads it in a later frame, for a routine that wants it at hand before its first use.
  static Routine LoadInstanceAsync();

  static const TalentDatabase* GetTalentDatabase(TalentID talentID);
  static const HeroDatabase* GetHeroDatabase(HeroID heroID);
  static const EquipmentDatabase* GetEquipmentDatabase(EquipmentID equipmentID);
  static const DroneDatabase* GetDroneDatabase(DroneID droneID);
  static const VehicleDatabase* GetVehicleDatabase(VehicleID vehicleID);
  static const GeneralUpgradeDatabase* GetGeneralUpgradeDatabase(GeneralUpgradeID upgradeID);
  static const MapDatabase* GetMapDatabase(int stage);
  static const DataSpawnEnemies* GetDataSpawnEnemies(int stage);
  static const DataSpawnEnemies* GetDataSpawnEnemiesArena();
  static const DataSpawnEnemies* GetDataSpawnEnemiesTryHero();
  static const DataSpawnEnemies* GetDataSpawnEnemiesEndless();
  static const DataFightboss* GetDataFightboss(int level);
  static const VictoryReward* GetVictoryReward(int stage);

  /// For authoring: gives each hero the `order` of its place in the list.
  static void ApplyHeroes();

  /// A talent's record as the class that its reader needs; one of another class counts as missing.
  template <class T>
  static const T* GetTalentDatabase(TalentID talentID) {
    return dynamic_cast<const T*>(GetTalentDatabase(talentID));
  }

  static const List<TalentDatabase>& GetTalentDatabases() { return Instance().talentDatabases; }
  static const List<DataFightboss>& GetDataFightbosses() { return Instance().dataFightbosses; }
  static const List<HeroDatabase>& GetHeroDatabases() { return Instance().heroDatabases; }
  static const List<EquipmentDatabase>& GetEquipmentDatabases() { return Instance().equipmentDatabases; }
  static const List<MapDatabase>& GetMapDatabases() { return Instance().mapDatabases; }
  static const List<QuestData>& GetQuestDatas() { return Instance().questDatas; }
  static const List<DroneDatabase>& GetDroneDatabases() { return Instance().droneDatabases; }
  static const List<VehicleDatabase>& GetVehicleDatabases() { return Instance().vehicleDatabases; }
  static const List<GeneralUpgradeDatabase>& GetGeneralUpgradeDatabases() { return Instance().generalUpgradeDatabases; }

  /// Every stage and every mode must have its spawn table.
  std::string Validate() const override;

  DESCRIBE(ResourcesData, Record, talentDatabases, dataSpawnEnemies, dataSpawnEnemiesArena, dataSpawnEnemiesTryHero,
           dataSpawnEnemiesEndless, dataFightbosses, heroDatabases, equipmentDatabases, victoryRewards, mapDatabases,
           questDatas, droneDatabases, vehicleDatabases, generalUpgradeDatabases)
};

}  // namespace tf
