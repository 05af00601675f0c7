/*
 * Applies the main skill to a hero's stats and words its description where the shared versions in
 * the header don't fit. The descriptions read GetStats, so they show the values after the skills
 * have been applied, not the raw ones of the record.
 */
#include "core/catalogue/heroes.h"

#include "engine/content/register.h"

namespace tf {
namespace {

constexpr int kGroveMasteryLevel = 10;
constexpr float kGroveMasteryRatio = 1.5F;
constexpr float kWoodieVolleysPerSkillLevel = 0.3F;

}  // namespace

void GroveDatabase::ApplyMainSkill(GroveData& stats, int skillLevel) const {
  // The base call keeps the longer duration, which at level 10 is twice the record's.
  TimedSkillHeroDatabase::ApplyMainSkill(stats, skillLevel);
  // Replaces the record's ratio rather than scaling it: level 9 keeps the record's value, level 10
  // and above get 1.5, described as 150.
  if (skillLevel >= kGroveMasteryLevel) stats.ratioDamge = kGroveMasteryRatio;
}

std::string GroveDatabase::DescribeMainSkill(const std::string& text) const {
  const GroveData stats = GetStats();
  return Format(text, StatText::Duration(stats.timeMainSkill),
                StatText::Percentage(RoundToInt(stats.ratioDamge * 100)));
}

std::string KanikaDatabase::DescribeMainSkill(const std::string& text) const {
  return Format(text, StatText::Duration(GetStats().timeMainSkill));
}

std::string SawberDatabase::DescribeMainSkill(const std::string& text) const {
  const SawberData stats = GetStats();
  return Format(text, stats.countSawMainSkill, StatText::Damage(stats.damageMainSkill.value()),
                StatText::Duration(stats.timeMainSkill));
}

void WoodieDatabase::ApplyMainSkill(WoodieData& stats, int skillLevel) const {
  // Level 0 gives a factor of 1 and changes nothing. At level 2 the factor is 1.6, so a count of
  // 10 becomes 16; the result is rounded to a whole number.
  const float factor = 1 + kWoodieVolleysPerSkillLevel * static_cast<float>(skillLevel);
  stats.countActiveMainSkill = RoundToInt(static_cast<float>(stats.countActiveMainSkill) * factor);
}

std::string WoodieDatabase::DescribeMainSkill(const std::string& text) const {
  return Format(Format(text, StatText::Damage(GetStats().countActiveMainSkill)));
}

REGISTER(AndorDatabase, FidenDatabase, GroveDatabase, HadadDatabase, KanikaDatabase, RaphenDatabase, SawberDatabase,
         WoodieDatabase);

}  // namespace tf
