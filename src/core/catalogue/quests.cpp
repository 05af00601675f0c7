/*
 * Works out the progress of the quests that look at the player's present state, and words their
 * goals. Nothing is counted along the way: each call to current goes through the catalogue or the
 * save again, so the result follows a change at once. The quests that follow a saved counter are
 * complete in the header and are only registered here.
 */
#include "core/catalogue/quests.h"

#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/vehicle_database.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/math/color.h"

namespace tf {
namespace {

// Looks the text up by key on each call. The values must come in the order that the text expects.
std::string Describe(std::string_view key, const auto&... values) {
  return Format(LanguageManager::GetText(key), values...);
}

// The condition may be a lambda or a pointer to a member such as &HeroDatabase::unlocked, because
// the ranges algorithm calls it through std::invoke.
int CountIf(const auto& list, auto condition) { return static_cast<int>(std::ranges::count_if(list, condition)); }

}  // namespace

// Lists the concrete quests only; the CounterQuestData template is a base and has no place here.
REGISTER(QuestCompleteAllData, QuestEarnCrystalData, QuestEarnNewStarData, QuestKillEnemiesData, QuestLoginData,
         QuestUseCrystalData, QuestWinContinuousStageData, QuestWinStageData, QuestUseItemData, Quest3StarStageData,
         QuestOwnHeroData, QuestOwnDroneData, QuestOwnEquipmentData, QuestReachLevelHeroData,
         QuestReachLevelVehicleData);

std::string Quest3StarStageData::describe() const {
  return Describe("describe_quest_starStage", max, GameExtension::ToColor(stage, Color{0, 1, 1, 1}));
}

// Reads the stars of the one stage named in the record, so max is a number of stars and not of
// stages.
int Quest3StarStageData::current() const { return GameDatas::GetStarStage(stage); }

std::string QuestOwnHeroData::describe() const { return Describe("describe_quest_countOwnHero", max); }

int QuestOwnHeroData::current() const { return CountIf(ResourcesData::GetHeroDatabases(), &HeroDatabase::unlocked); }

std::string QuestOwnDroneData::describe() const { return Describe("describe_quest_countOwnDrone", max); }

int QuestOwnDroneData::current() const { return CountIf(ResourcesData::GetDroneDatabases(), &DroneDatabase::unlocked); }

std::string QuestOwnEquipmentData::describe() const {
  return Describe("describe_quest_countOwnEquipment", max, EquipmentRankConverter::GetRankString(rank));
}

int QuestOwnEquipmentData::current() const {
  int count = 0;
  for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) {
    // Adds up over all kinds of equipment. The item's rank is on the left and the quest's on the
    // right: with rank 3, items of ranks 2, 3 and 5 count as two.
    count +=
        CountIf(kind->GetEquipments(), [&](const auto& id) { return kind->GetEquipmentProperty(id).rank >= rank; });
  }
  return count;
}

std::string QuestReachLevelHeroData::describe() const {
  return Describe("describe_quest_countReachLevelHero", max, level);
}

int QuestReachLevelHeroData::current() const {
  return CountIf(ResourcesData::GetHeroDatabases(),
                 [this](const HeroDatabase* hero) { return hero->level() >= level; });
}

std::string QuestReachLevelVehicleData::describe() const {
  return Describe("describe_quest_countReachLevelVehicle", max, level);
}

int QuestReachLevelVehicleData::current() const {
  // The threshold itself counts as reached, as it does for heroes.
  return CountIf(ResourcesData::GetVehicleDatabases(),
                 [this](const VehicleDatabase* vehicle) { return vehicle->level() >= level; });
}

}  // namespace tf
