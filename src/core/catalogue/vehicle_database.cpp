/*
 * Works out a vehicle's price, stats and description for a level. The current level lives in the
 * save under vehicleID, not in the record. Each GetStats copies the record's data and multiplies
 * one stat by Growth, and each GetDescribe fills the kind's text from GetStats, so both rest on
 * the same numbers.
 */
#include "core/catalogue/vehicle_database.h"

#include "core/catalogue/growth.h"
#include "core/catalogue/stat_text.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr double kGemsPerLevel = 30;
constexpr float kStep = 0.1F;
// The shield's time grows by a smaller step than the 0.1 of the other kinds.
constexpr float kShieldStep = 0.04F;

// Taking the stats by value leaves the record's own data unchanged. Stat is deduced apart from
// Data because the address of an inherited member, such as VehicleMachineGunData::damage, has the
// type of a member of the base.
template <class Data, class Stat>
Data Grown(Data stats, Stat stat, float step, int level) {
  stats.*stat *= Growth(step, level);
  return stats;
}

// Rounds off only what is shown; the stats keep their fraction.
std::string WholeDamage(float damage) { return StatText::Damage(ToInt(damage)); }

std::string ShortTime(float seconds) { return StatText::Duration(GameExtension::Round(seconds, 2)); }

}  // namespace

int VehicleDatabase::level() const { return GameDatas::GetLevelVehicle(vehicleID); }

void VehicleDatabase::SetLevel(int value) const { GameDatas::SetLevelVehicle(vehicleID, value); }

// From saved level 4 this asks the price of level 5, which is 30 * 6 = 180 gems.
int VehicleDatabase::priceUpgrade() const { return GetPriceUpgrade(ToInt(level() + 1.0)); }

int VehicleDatabase::GetPriceUpgrade(int level) { return ToInt(kGemsPerLevel * (level + 1.0)); }

// The text comes back with its placeholders unfilled and is the same for all levels; the overrides
// fill it.
std::string VehicleDatabase::GetDescribe(int /*level*/) const {
  return LanguageManager::GetText("describe_vehicle_" + EnumName(vehicleID));
}

VehicleMachineGunData VehicleMachineGunDatabase::GetStats(int level) const {
  return Grown(data, &VehicleMachineGunData::damage, kStep, level);
}

std::string VehicleMachineGunDatabase::GetDescribe(int level) const {
  const auto stats = GetStats(level);
  // Naming the class calls the base version directly. Without it the virtual call would come back
  // here without end.
  return Format(VehicleDatabase::GetDescribe(level), WholeDamage(stats.damage));
}

// Only the freeze time grows, so the damage in the text is the same at every level.
VehicleFreezeData VehicleFreezeGunDatabase::GetStats(int level) const {
  return Grown(data, &VehicleFreezeData::timeFreeze, kStep, level);
}

std::string VehicleFreezeGunDatabase::GetDescribe(int level) const {
  const auto stats = GetStats(level);
  return Format(VehicleDatabase::GetDescribe(level), WholeDamage(stats.damage), ShortTime(stats.timeFreeze));
}

// Damage grows while timeAttack stays, so the text repeats the same time at each level.
VehicleLightningData VehicleLightningDatabase::GetStats(int level) const {
  return Grown(data, &VehicleLightningData::damage, kStep, level);
}

std::string VehicleLightningDatabase::GetDescribe(int level) const {
  const auto stats = GetStats(level);
  return Format(VehicleDatabase::GetDescribe(level), WholeDamage(stats.damage), ShortTime(stats.timeAttack));
}

// The burn gets stronger with the level, not longer.
VehicleBurnData VehicleBurnDatabase::GetStats(int level) const {
  return Grown(data, &VehicleBurnData::damageBurn, kStep, level);
}

std::string VehicleBurnDatabase::GetDescribe(int level) const {
  const auto stats = GetStats(level);
  return Format(VehicleDatabase::GetDescribe(level), ShortTime(stats.timeBurn), WholeDamage(stats.damageBurn));
}

// The time between shields stays fixed; only how long one lasts grows.
VehicleShieldData VehicleShieldDatabase::GetStats(int level) const {
  return Grown(data, &VehicleShieldData::timeShield, kShieldStep, level);
}

std::string VehicleShieldDatabase::GetDescribe(int level) const {
  const auto stats = GetStats(level);
  return Format(VehicleDatabase::GetDescribe(level), ShortTime(stats.timeAttack), ShortTime(stats.timeShield));
}

VehicleHealData VehicleHealDatabase::GetStats(int level) const {
  return Grown(data, &VehicleHealData::percentageHeal, kStep, level);
}

// The stored value is already in percent, so it is cut to a whole number and not multiplied by
// 100.
std::string VehicleHealDatabase::GetDescribe(int level) const {
  const auto stats = GetStats(level);
  return Format(VehicleDatabase::GetDescribe(level), StatText::Hp(ToInt(stats.percentageHeal)),
                ShortTime(stats.timeAttack));
}

REGISTER(VehicleMachineGunDatabase, VehicleFreezeGunDatabase, VehicleLightningDatabase, VehicleBurnDatabase,
         VehicleShieldDatabase, VehicleHealDatabase);

}  // namespace tf
