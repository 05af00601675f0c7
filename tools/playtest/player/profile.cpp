/*
 * Fills the open save with a mid-campaign or a fully upgraded state through the setters of
 * GameDatas and the catalogue. WriteProfile picks the writer, and both writers share WinStages for
 * progress and LevelHero for heroes. Whatever the profile, it ends by making sure that the
 * requested hero is selected. A fresh profile writes nothing beyond that, so it depends on the
 * save being new already.
 */
#include "playtest/player/profile.h"

#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/special_upgrade.h"
#include "core/catalogue/vehicle_database.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"

namespace tf {
namespace {

// Takes the last entry as the highest level, so the list has to stay in ascending order.
constexpr int kTopTrackLevel = SpecialUpgrade::levelsActivate.back();
constexpr int kTopDroneLevel = 30;
constexpr int kFortune = 1'000'000;

void LevelHero(const HeroDatabase& hero, int damage, int hitPoints, int mainSkill) {
  hero.Unlock();
  // The hero's level is the sum of its skill levels and has to stay so: 6, 2 and 0 make level 8.
  hero.SetLevel(damage + hitPoints + mainSkill);
  hero.SetLevelSkill(HeroDatabase::kDamageSkill, damage);
  hero.SetLevelSkill(HeroDatabase::kHpSkill, hitPoints);
  hero.SetLevelSkill(HeroDatabase::kMainSkill, mainSkill);
}

void WinStages(int count, int stars) {
  for (int stage = 1; stage <= count; ++stage) {
    GameDatas::SetStarStage(stage, stars);
    GameDatas::ClaimZone(GameDatas::GetZoneOfStage(stage));
  }
  // The current stage is the one after the last win: four wins put the save at stage 5.
  GameDatas::SetStageCurrent(count + 1);
  for (const TutorialID lesson : EnumValues<TutorialID>()) GameDatas::ClearTutorial(lesson);
}

// What `playtest campaign --until-stage 5` owns, the same for seeds 1 to 3: the general track bought up to the
// damage of its sixth level, and the first four stages' pieces worn.
void WriteMid(HeroID heroID) {
  constexpr int kStagesWon = 4;
  constexpr int kTrackLevel = 6;
  constexpr int kNodesOfLastLevel = 1;
  // The order matters: each perk is set to the level equal to its place in this list, from 1 for
  // the first to 5 for the last.
  constexpr std::array kPerks = {GeneralUpgradeID::decreaseDamageCollisionWithEnemy, GeneralUpgradeID::increaseHealItem,
                                 GeneralUpgradeID::decreaseDamageBoss, GeneralUpgradeID::increasePowerPet,
                                 GeneralUpgradeID::increaseBombItem};
  constexpr std::array kPieces = {EquipmentID::gun, EquipmentID::armor, EquipmentID::rocket, EquipmentID::motor};
  WinStages(kStagesWon, 1);
  LevelHero(*ResourcesData::GetHeroDatabase(heroID), 6, 2, 0);
  GameDatas::SetLevelGeneralUpgrade(kTrackLevel);
  GameDatas::SetNodeGeneralUpgrade(kNodesOfLastLevel);
  // Only one node of the sixth level is bought, so damage stands at 6 while hit points are still
  // at 5.
  GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::increaseDamage, kTrackLevel);
  GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::increaseHp, kTrackLevel - 1);
  for (int level = 1; level <= Count(kPerks); ++level) GameDatas::SetLevelGeneralUpgrade(kPerks.at(level - 1), level);
  for (int slot = 0; slot < Count(kPieces); ++slot) {
    const EquipmentDatabase& kind = *ResourcesData::GetEquipmentDatabase(kPieces.at(slot));
    // Grant's result goes straight into UseEquipment, so the piece worn is the one just granted.
    // The slot is the piece's place in kPieces.
    kind.UseEquipment(kind.Grant(1), slot);
  }
}

void OwnEveryUpgrade() {
  // One past the top level, which marks the whole track as bought.
  GameDatas::SetLevelGeneralUpgrade(kTopTrackLevel + 1);
  GameDatas::SetLevelSpecialUpgrade(SpecialUpgrade::kFinished);
  for (const GeneralUpgradeDatabase* upgrade : ResourcesData::GetGeneralUpgradeDatabases()) {
    // A special upgrade has a value only at the levels where it is sold.
    int best = kTopTrackLevel;
    for (const int level : SpecialUpgrade::levelsActivate) {
      // The search starts from the top level and moves only for a strictly greater value. An
      // upgrade worth 0 at the top and 5 at an earlier listed level ends on the earlier one.
      if (upgrade->GetValue(level) > upgrade->GetValue(best)) best = level;
    }
    upgrade->SetLevel(best);
  }
}

void WriteMax(HeroID heroID) {
  // A third for each of the three skills, rounded down, keeps their sum within kMaxLevel.
  constexpr int kTopSkill = HeroDatabase::kMaxLevel / 3;
  WinStages(GameDatas::maxMap(), GameDatas::kStarsPerStage);
  OwnEveryUpgrade();
  GameDatas::SetGold(kFortune);
  GameDatas::SetGem(kFortune);

  std::vector<HeroTeamStruct> team;
  for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
    LevelHero(*hero, kTopSkill, kTopSkill, kTopSkill);
    // The selected hero is passed to SetHeroesTeam separately and must not be listed twice. The
    // others get places counted from 1, as the size is read before the push.
    if (hero->heroID != heroID) team.push_back({hero->heroID, Count(team) + 1});
  }
  GameDatas::SetHeroesTeam(heroID, team);

  for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
    if (drone->commingSoon()) continue;
    drone->Unlock();
    drone->SetLevel(kTopDroneLevel);
  }
  GameDatas::SetDroneSelected(DroneID::craze);
  for (const VehicleDatabase* vehicle : ResourcesData::GetVehicleDatabases()) vehicle->SetLevel(vehicle->levelMax);

  constexpr int kTopRank = EquipmentRankConverter::kMaxRank;
  int slot = 0;
  for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) {
    // Each kind takes the next slot, from 0 in catalogue order, at the highest level its rank
    // allows.
    kind->UseEquipment(kind->Grant(kTopRank, EquipmentDatabase::GetLevelMax(kTopRank)), slot++);
  }
}

}  // namespace

void WriteProfile(SaveProfile profile, HeroID hero) {
  if (profile == SaveProfile::mid) WriteMid(hero);
  if (profile == SaveProfile::max) WriteMax(hero);
  // The writers may already have selected this hero. Otherwise it is unlocked before it is
  // selected.
  if (hero == GameDatas::heroSelected()) return;
  GameDatas::UnlockHero(hero);
  GameDatas::SetHeroSelected(hero);
}

}  // namespace tf
