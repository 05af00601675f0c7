/*
 * Copies the saved progress into maps by key and writes such a copy back over the save. The save
 * is not searched for its keys: they are built here from fixed names, enums and the game's
 * catalogues, so a key that is not listed here is not backed up. LoadData fills the numbers and
 * then the texts; ForceData erases the save before it writes them back.
 */
#include "online/backup/backup_struct.h"

#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/quest_data.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talent_database.h"
#include "core/catalogue/vehicle_database.h"
#include "core/save/save_key.h"
#include "core/save/save_prefs.h"
#include "platform/device.h"
#include "platform/store.h"

namespace tf {
namespace {

using Defaults = std::map<std::string, int>;

constexpr int kZones = 20;

// Heroes still to come are left out, so neither their numbers nor their `HeroesTeam` text enter
// the record.
std::vector<HeroID> Heroes() {
  std::vector<HeroID> heroes;
  for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
    if (hero->heroID != HeroID::none && !hero->commingSoon) heroes.push_back(hero->heroID);
  }
  return heroes;
}

std::vector<EquipmentID> EquipmentKinds() {
  std::vector<EquipmentID> kinds;
  for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) {
    if (kind->equipmentID != EquipmentID::none) kinds.push_back(kind->equipmentID);
  }
  return kinds;
}

// The values are defaults, which LoadKeyInt passes to the save and replaces with what it returns.
// The country's default comes from the device's region at the moment of loading.
Defaults SingleKeys() {
  return {{"StageCurrent", 1},
          {"Gold", 0},
          {"Gem", 0},
          {"AncientCoin", 0},
          {"Graphic", 3},
          {"PlayerLevel", 1},
          {"PlayerExp", 0},
          {"UiGamePlayAnchorLeft", 0},
          {"DayClaimDailyGift1", 1},
          {"HeroSelected", 1},
          {"DroneSelected", 0},
          {"IsVibration", 1},
          {"IsVoice", 1},
          {"CountReborn", 0},
          {"IndexAdsReward", 1},
          {"CountryCode", static_cast<int>(ParseCountryCode(Device::Region()))},
          {"LevelGeneralUpgrade", 1},
          {"NodeGeneralUpgrade", 0},
          {"LevelSpecialUpgrade", 1},
          {"CountStageWinQuest", 0},
          {"CountUseItemQuest", 0},
          {"CountEarnCrystalQuest", 0},
          {"CountEarnNewStarQuest", 0},
          {"CountKillEnemiesQuest", 0},
          {"CountLoginQuest", 1},
          {"CountUseCrystalQuest", 0},
          {"CountWinContinuousStageQuest", 0},
          {"CountCompleteAllQuest", 0}};
}

void AddProgress(Defaults& keys) {
  for (const GeneralUpgradeDatabase* upgrade : ResourcesData::GetGeneralUpgradeDatabases()) {
    keys[SaveKey("LevelGeneralUpgrade{0}", upgrade->upgradeID)] = 0;
  }
  for (const TutorialID lesson : EnumValues<TutorialID>()) keys[SaveKey("ClearTutorial{0}", lesson)] = 0;
  for (int zone = 1; zone <= kZones; ++zone) keys[SaveKey("ClaimedZone{0}", zone)] = 0;
  for (int stage = 1; stage <= GameDatas::maxMap(); ++stage) keys[SaveKey("StarStage{0}", stage)] = 0;
  for (const BoardID board : EnumValues<BoardID>()) keys[SaveKey("CountPopBoard{0}", board)] = 0;
  for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) {
    keys[SaveKey("FirstAppear{0}", talent->talentID)] = 0;
  }
  for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
    // Type and name are both in the key, so quests of two types may share a name.
    keys[SaveKey("ClaimedQuest{0}{1}", quest->questType, quest->name)] = 0;
    keys[SaveKey("ClaimedByAdsQuest{0}{1}", quest->questType, quest->name)] = 0;
  }
  for (const DataFightboss* fight : ResourcesData::GetDataFightbosses()) {
    keys[SaveKey("LevelBossFightboss{0}", fight->level)] = 1;
  }
}

void AddPossessions(Defaults& keys) {
  for (const HeroID hero : Heroes()) {
    keys[SaveKey("LevelHero{0}", hero)] = 1;
    keys[SaveKey("RankHero{0}", hero)] = 1;
    keys[SaveKey("UnlockedHero{0}", hero)] = 0;
    for (const int skill : {HeroDatabase::kDamageSkill, HeroDatabase::kHpSkill, HeroDatabase::kMainSkill}) {
      // The format takes its arguments out of order: the skill comes first in the key, though the
      // hero is passed first.
      keys[SaveKey("LevelSkill{1}Hero{0}", hero, skill)] = 0;
    }
  }
  for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
    if (drone->droneID == DroneID::none || drone->commingSoon()) continue;
    keys[SaveKey("UnlockedDrone{0}", drone->droneID)] = 0;
    keys[SaveKey("LevelDrone{0}", drone->droneID)] = 1;
  }
  for (const EquipmentID kind : EquipmentKinds()) {
    // Items come from GameDatas and not from the catalogue, so the set of these keys differs with
    // what it lists at the time.
    for (const std::string& item : GameDatas::GetEquipments(kind)) {
      keys[SaveKey("LevelEquipment{0}{1}", kind, item)] = 1;
      keys[SaveKey("RankEquipment{0}{1}", kind, item)] = 1;
      keys[SaveKey("UsedEquipment{0}{1}", kind, item)] = GameDatas::kNoSlot;
    }
  }
  for (const VehicleDatabase* vehicle : ResourcesData::GetVehicleDatabases()) {
    if (vehicle->vehicleID == VehicleID::none || vehicle->comingSoon) continue;
    keys[SaveKey("LevelVehicle{0}", vehicle->vehicleID)] = 1;
  }
}

}  // namespace

// Clearing first drops the keys of an earlier load that the lists no longer name.
void BackupStruct::LoadData() {
  *this = {};
  LoadKeyInt();
  LoadKeyString();
}

void BackupStruct::LoadKeyInt() {
  keysInt = SingleKeys();
  AddProgress(keysInt);
  AddPossessions(keysInt);
  // Each entry holds its default until this line, so the lists must be complete before it runs. A
  // saved Gold of 250 replaces the 0; without a saved one the 0 stays.
  for (auto& [key, value] : keysInt) value = SavePrefs::GetInt(key, value);
}

void BackupStruct::LoadKeyString() {
  std::vector<std::string> keys{"TimeTargetDailyGift", "TimeGetAdsChestNormal", "TimeAdsReward"};
  for (const BoardID board : EnumValues<BoardID>()) keys.push_back(SaveKey("TimePopBoard{0}", board));
  for (const HeroID hero : Heroes()) keys.push_back(SaveKey("HeroesTeam{0}", hero));
  for (const EquipmentID kind : EquipmentKinds()) keys.push_back(SaveKey("ListEquipment{0}", kind));
  for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
    keys.push_back(SaveKey("DateTimeTarget{0}{1}", quest->questType, quest->name));
  }
  for (const std::string& key : keys) {
    // None marks a key the save lacks, which keeps it apart from a saved empty text; ForceData
    // then leaves that key out.
    keysString[key] = Store::Current().HasKey(key) ? std::optional(SavePrefs::GetString(key)) : std::nullopt;
  }
}

void BackupStruct::ForceData() const {
  // This must come first: keys with no text in the record are skipped below, and would otherwise
  // keep their old value.
  SavePrefs::DeleteAll();
  // Numbers are written even where the copy only holds a default, so after a restore those keys
  // exist in the save.
  for (const auto& [key, value] : keysInt) SavePrefs::SetInt(key, value);
  for (const auto& [key, value] : keysFloat) SavePrefs::SetFloat(key, value);
  for (const auto& [key, value] : keysString) {
    if (value) SavePrefs::SetString(key, *value);
  }
}

}  // namespace tf
