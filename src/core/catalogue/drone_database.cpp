/*
 * Works out each drone's price, stats and skill text from its record and its saved level. The
 * level, selection and unlocking live in GameDatas under the droneID, so the records themselves
 * stay unchanged. GetStats grows a copy of the record's data, and describeSkill fills the
 * translated text from that same copy, so the text shows the values that GetStats gives.
 */
#include "core/catalogue/drone_database.h"

#include "core/catalogue/growth.h"
#include "core/catalogue/stat_text.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"

namespace tf {
namespace {

using Prices = std::array<int, 10>;
constexpr Prices kLowPrices{1000, 1200, 1500, 1800, 2200, 2700, 3300, 4000, 4800, 5800};
constexpr Prices kMiddlePrices{1500, 1800, 2200, 2700, 3300, 4000, 4800, 5800, 7000, 8400};
constexpr Prices kHighPrices{2000, 2400, 2900, 3500, 4200, 5100, 6200, 7500, 9000, 10800};
constexpr float kStep = 0.02F;
constexpr float kCrazeSkillStep = 0.1F;
constexpr float kFreezeSecondsPerLevel = 0.1F;

// Levels start at 1 and the table at 0: level 1 costs the first entry and level 10 the last.
// Levels outside the table take the nearest end, so from 10 on the price stays the same.
int PriceAt(const Prices& prices, int level) { return prices[std::clamp(level, 1, Count(prices)) - 1]; }

// It takes the stats by value, so the record's base damage is never multiplied and repeated calls
// do not compound. Being a template, it returns the drone's own type with its skill fields kept.
template <class Data>
Data WithDamageAt(Data stats, int level) {
  stats.damage *= Growth(kStep, level);
  return stats;
}

}  // namespace

int DroneDatabase::level() const { return GameDatas::GetLevelDrone(droneID); }

void DroneDatabase::SetLevel(int value) const { GameDatas::SetLevelDrone(droneID, value); }

bool DroneDatabase::used() const { return GameDatas::droneSelected() == droneID; }

bool DroneDatabase::unlocked() const { return GameDatas::IsUnlockedDrone(droneID); }

void DroneDatabase::Unlock() const { GameDatas::UnlockDrone(droneID); }

std::string DroneDatabase::nameSkill() const {
  // The key ends in the enum's name, so renaming a DroneID means renaming its texts too.
  return LanguageManager::GetText("name_skill_drone_" + EnumName(droneID));
}

std::string DroneDatabase::describeSkill() const {
  return LanguageManager::GetText("describe_skill_drone_" + EnumName(droneID));
}

std::string DroneDatabase::Validate() const {
  // The placeholder passes without either; any other drone must have both.
  return commingSoon() || (source && iconSkill) ? "" : "a drone needs a source and an iconSkill";
}

int CrazeDatabase::priceUpgrade() const { return PriceAt(kLowPrices, level()); }

CrazeData CrazeDatabase::GetStats() const {
  CrazeData stats = WithDamageAt(data, level());
  // The skill grows by its own step, five times that of the plain damage.
  stats.damageSkill *= Growth(kCrazeSkillStep, level());
  return stats;
}

std::string CrazeDatabase::describeSkill() const {
  const CrazeData stats = GetStats();
  // The arguments fill the text's slots by position, so their order must match every translation.
  return Format(DroneDatabase::describeSkill(), StatText::Duration(stats.timeSkill),
                StatText::Damage(stats.damageSkill));
}

int CoronDatabase::priceUpgrade() const { return PriceAt(kHighPrices, level()); }

CoronData CoronDatabase::GetStats() const {
  CoronData stats = WithDamageAt(data, level());
  // Healing grows by the same step as damage, while timeSkill stays as the record has it.
  stats.damageHeal *= Growth(kStep, level());
  return stats;
}

std::string CoronDatabase::describeSkill() const {
  const CoronData stats = GetStats();
  // Here the healing comes before the duration, the other way round from Craze.
  return Format(DroneDatabase::describeSkill(), StatText::Hp(stats.damageHeal), StatText::Duration(stats.timeSkill));
}

int FronzyDatabase::priceUpgrade() const { return PriceAt(kMiddlePrices, level()); }

FronzyData FronzyDatabase::GetStats() const {
  FronzyData stats = WithDamageAt(data, level());
  stats.damageSkill *= Growth(kStep, level());
  // The freeze grows by adding, not multiplying: level 1 adds nothing and level 4 adds 0.3
  // seconds.
  stats.timeFreezeSkill += kFreezeSecondsPerLevel * (static_cast<float>(level()) - 1);
  return stats;
}

std::string FronzyDatabase::describeSkill() const {
  const FronzyData stats = GetStats();
  return Format(DroneDatabase::describeSkill(), StatText::Duration(stats.timeFreezeSkill),
                StatText::Range(stats.rangeFreezeSkill), StatText::Damage(stats.damageSkill));
}

int TornadoDatabase::priceUpgrade() const { return PriceAt(kHighPrices, level()); }

TornadoData TornadoDatabase::GetStats() const {
  TornadoData stats = WithDamageAt(data, level());
  // Only the damage grows; countTornadoSkill is the same at every level.
  stats.damageSkill *= Growth(kStep, level());
  return stats;
}

std::string TornadoDatabase::describeSkill() const {
  const TornadoData stats = GetStats();
  return Format(DroneDatabase::describeSkill(), StatText::Amount(stats.countTornadoSkill),
                StatText::Damage(stats.damageSkill));
}

REGISTER(DroneCommingSoonDatabase, CrazeDatabase, CoronDatabase, FronzyDatabase, TornadoDatabase);

}  // namespace tf
