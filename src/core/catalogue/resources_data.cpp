/*
 * Answers look-ups in the catalogue, whose single copy is loaded on first use and shared from then
 * on. Records that carry an id, and maps with their stage, are searched by that field, so their
 * place in the list doesn't matter. Spawn tables, boss fights and victory rewards are found by
 * position, so reordering those lists changes which stage or level gets which record. Both ways
 * give null when nothing matches, and callers must allow for that.
 */
#include "core/catalogue/resources_data.h"

#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/data_spawn_enemies.h"
#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/loaded_copy.h"
#include "core/catalogue/map_database.h"
#include "core/catalogue/quest_data.h"
#include "core/catalogue/rewards.h"
#include "core/catalogue/talent_database.h"
#include "core/catalogue/vehicle_database.h"
#include "engine/content/check.h"
#include "engine/content/register.h"

namespace tf {
namespace {

// Names the record both for kNeeded and for Instance, so the two can't drift apart.
constexpr std::string_view kPath = "catalogue/ResourcesData";
const NeededContent kNeeded(kPath);

// The field is passed as a pointer to a member, so one search serves every kind of record. Empty
// references are skipped before the field is read, and the first match wins.
template <class T, class Id>
const T* FindById(const ResourcesData::List<T>& list, Id T::* field, Id id) {
  const auto found = std::ranges::find_if(list, [&](const T* record) { return record && record->*field == id; });
  return found != list.end() ? found->Get() : nullptr;
}

// Numbers start at 1: number 1 is list[0], while 0 or one past the count gives null. The range is
// tested first because operator[] doesn't check it.
template <class T>
const T* FindByNumber(const ResourcesData::List<T>& list, int number) {
  return number >= 1 && number <= Count(list) ? list[number - 1].Get() : nullptr;
}

}  // namespace

// A missing record ends in a fatal log message, so callers get a reference and needn't test it.
ResourcesData& ResourcesData::Instance() { return LoadedCopy<ResourcesData>(kPath); }

Routine ResourcesData::LoadInstanceAsync() {
  // Puts the load off to a later frame than the caller's. The load itself then runs in one go, and
  // its result stays behind for later calls to Instance.
  co_await NextFrame();
  Instance();
}

const TalentDatabase* ResourcesData::GetTalentDatabase(TalentID talentID) {
  return FindById(GetTalentDatabases(), &TalentDatabase::talentID, talentID);
}

const HeroDatabase* ResourcesData::GetHeroDatabase(HeroID heroID) {
  return FindById(GetHeroDatabases(), &HeroDatabase::heroID, heroID);
}

const EquipmentDatabase* ResourcesData::GetEquipmentDatabase(EquipmentID equipmentID) {
  return FindById(GetEquipmentDatabases(), &EquipmentDatabase::equipmentID, equipmentID);
}

const DroneDatabase* ResourcesData::GetDroneDatabase(DroneID droneID) {
  return FindById(GetDroneDatabases(), &DroneDatabase::droneID, droneID);
}

const VehicleDatabase* ResourcesData::GetVehicleDatabase(VehicleID vehicleID) {
  return FindById(GetVehicleDatabases(), &VehicleDatabase::vehicleID, vehicleID);
}

const GeneralUpgradeDatabase* ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID upgradeID) {
  return FindById(GetGeneralUpgradeDatabases(), &GeneralUpgradeDatabase::upgradeID, upgradeID);
}

// Compares the map's own stage field and not its position.
const MapDatabase* ResourcesData::GetMapDatabase(int stage) {
  return FindById(GetMapDatabases(), &MapDatabase::stage, stage);
}

const DataSpawnEnemies* ResourcesData::GetDataSpawnEnemies(int stage) {
  // Doesn't fall back to the last table: with five tables, stage 6 gives null. The caller has to
  // bring a later stage into range first.
  return FindByNumber(Instance().dataSpawnEnemies, stage);
}

const DataSpawnEnemies* ResourcesData::GetDataSpawnEnemiesArena() {
  // The modes read only the first table of their list, as do the two below.
  return FindByNumber(Instance().dataSpawnEnemiesArena, 1);
}

const DataSpawnEnemies* ResourcesData::GetDataSpawnEnemiesTryHero() {
  return FindByNumber(Instance().dataSpawnEnemiesTryHero, 1);
}

const DataSpawnEnemies* ResourcesData::GetDataSpawnEnemiesEndless() {
  return FindByNumber(Instance().dataSpawnEnemiesEndless, 1);
}

const DataFightboss* ResourcesData::GetDataFightboss(int level) {
  return FindByNumber(Instance().dataFightbosses, level);
}

const VictoryReward* ResourcesData::GetVictoryReward(int stage) {
  return FindByNumber(Instance().victoryRewards, stage);
}

void ResourcesData::ApplyHeroes() {
  int order = 0;
  // Counts up before assigning, so the first hero gets 1. Any order set earlier is overwritten.
  for (HeroDatabase* hero : GetHeroDatabases()) hero->order = ++order;
}

std::string ResourcesData::Validate() const {
  // Tables are needed only up to kLastSpawnTable: 3 maps need 3 tables, but 12 maps need just 5.
  if (Count(dataSpawnEnemies) < std::min(Count(mapDatabases), kLastSpawnTable)) return "a stage has no spawn table";
  // One entry is enough for each mode, since the look-ups take number 1.
  if (dataSpawnEnemiesArena.empty() || dataSpawnEnemiesTryHero.empty() || dataSpawnEnemiesEndless.empty()) {
    return "the arena, the hero trial and the endless mode each need a spawn table";
  }
  return {};
}

REGISTER(ResourcesData);

}  // namespace tf
