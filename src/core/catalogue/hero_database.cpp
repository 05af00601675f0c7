/*
 * Reads and writes a hero's progress in the save by hero id, and derives prices, free skill points
 * and skill texts from it. No results are kept, so each call sees the current save. The setters
 * store what they are given; checking and paying the price is left to the caller.
 */
#include "core/catalogue/hero_database.h"

#include "core/catalogue/stat_text.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"
#include "core/util/text_utils.h"

namespace tf {
namespace {

constexpr std::array kPricesOfFirstLevels{2000, 2400, 2900, 3500, 4200, 5100, 6200, 7500, 9000, 10800};
constexpr double kPricePerLaterLevel = 1800;
constexpr float kDamagePerSkillLevel = 0.12F;
constexpr float kHpPerSkillLevel = 0.1F;

}  // namespace

// The save may hold less than the starting level, so the higher of the two counts.
int HeroDatabase::level() const { return std::max(GameDatas::GetLevelHero(heroID), levelStart); }

void HeroDatabase::SetLevel(int value) const { GameDatas::SetLevelHero(heroID, value); }

int HeroDatabase::rank() const { return GameDatas::GetRankHero(heroID); }

void HeroDatabase::SetRank(int value) const { GameDatas::SetRankHero(heroID, value); }

// A hero owned from the start needs no entry in the save.
bool HeroDatabase::unlocked() const { return unlockAwake || GameDatas::IsUnlockedHero(heroID); }

void HeroDatabase::Unlock() const { GameDatas::UnlockHero(heroID); }

bool HeroDatabase::used() const { return GameDatas::heroSelected() == heroID; }

int HeroDatabase::GetLevelSkill(int skillIndex) const { return GameDatas::GetLevelSkillHero(heroID, skillIndex); }

void HeroDatabase::SetLevelSkill(int skillIndex, int value) const {
  GameDatas::SetLevelSkillHero(heroID, skillIndex, value);
}

// Nothing stores the free points; they are the level less the three skill levels. Level 10 with
// skills at 3, 2 and 1 leaves 4.
int HeroDatabase::upgradePoint() const {
  double points = level();
  for (const int skillIndex : {kDamageSkill, kHpSkill, kMainSkill}) points -= GetLevelSkill(skillIndex);
  return ToInt(points);
}

int HeroDatabase::priceUpgrade() const {
  // The table is indexed by level - 1, so the level must be at least 1, which Validate demands of
  // levelStart. Level 1 costs 2000 and level 10 costs 10800; level 12 adds two later steps, 10800
  // + 3600 = 14400.
  const int listed = std::min(level(), Count(kPricesOfFirstLevels));
  return ToInt(kPricesOfFirstLevels[listed - 1] + kPricePerLaterLevel * (level() - listed));
}

std::string HeroDatabase::GetDescribeSkill(int skillIndex) const {
  std::string text = LanguageManager::GetText(Format("describe_skill{1}_hero_{0}", EnumName(heroID), skillIndex));
  switch (skillIndex) {
    case kDamageSkill: return Format(text, StatText::Damage(ToInt(GetData()->damage)));
    case kHpSkill: return Format(text, StatText::Hp(ToInt(GetData()->maxHp)));
    case kMainSkill: return DescribeMainSkill(text);
    // An unknown index returns the text with its placeholders unfilled.
    default: return text;
  }
}

std::string HeroDatabase::Validate() const { return levelStart < 1 ? "levelStart must be at least 1" : ""; }

// Changes the stats in place, so apply it once to fresh base values; a second call would compound.
// Skill level 5 gives 1.6 times the damage and 1.5 times the hit points.
void HeroDatabase::ApplyStatSkills(HeroData& stats) const {
  stats.damage *= 1 + kDamagePerSkillLevel * static_cast<float>(GetLevelSkill(kDamageSkill));
  stats.maxHp *= 1 + kHpPerSkillLevel * static_cast<float>(GetLevelSkill(kHpSkill));
}

}  // namespace tf
