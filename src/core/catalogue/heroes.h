/*
 * Turns a hero's record into the stats that apply at its present skill levels. GetStats copies the
 * record's data, applies the stat skills and then hands the copy to the virtual ApplyMainSkill,
 * which each hero can replace. GetData wraps the same result for callers that know only the base
 * class. Most heroes here take the timed version as it is or change just its text.
 */
#pragma once

#include "core/catalogue/hero_database.h"
#include "core/catalogue/stat_text.h"

namespace tf {

/// The record of a hero whose stats are a `Data`.
template <class Data>
class HeroDatabaseOf : public HeroDatabase {
 public:
  Data data;

  Data GetStats() const {
    // Working on a copy keeps the skills from piling up: 10 seconds at level 5 give 15 on each
    // call, whereas scaling the record itself would give 22.5 on the second.
    Data stats = data;
    ApplyStatSkills(stats);
    // Runs after the stat skills, so the main skill builds on their result.
    ApplyMainSkill(stats, GetLevelSkill(kMainSkill));
    return stats;
  }
  // The caller owns the object, a snapshot that doesn't follow later level changes.
  std::unique_ptr<HeroData> GetData() const override { return std::make_unique<Data>(GetStats()); }

 protected:
  virtual void ApplyMainSkill(Data& stats, int skillLevel) const = 0;

  DESCRIBE(HeroDatabaseOf, HeroDatabase, data)
};

/// The record of a hero whose main skill lasts longer with each of its levels.
template <class Data>
class TimedSkillHeroDatabase : public HeroDatabaseOf<Data> {
 protected:
  static constexpr float kTimePerSkillLevel = 0.1F;

  void ApplyMainSkill(Data& stats, int skillLevel) const override {
    // Adds a tenth of the base time per level, without compounding: level 3 gives 1.3 times the
    // time.
    stats.timeMainSkill *= 1 + kTimePerSkillLevel * static_cast<float>(skillLevel);
  }
  std::string DescribeMainSkill(const std::string& text) const override {
    // The base class depends on Data, so GetStats is found only through this->.
    return Format(text, StatText::Damage(this->GetStats().timeMainSkill));
  }

  DESCRIBE(TimedSkillHeroDatabase, HeroDatabaseOf<Data>)
};

class AndorDatabase : public TimedSkillHeroDatabase<AndorData> {
  DESCRIBE(AndorDatabase, TimedSkillHeroDatabase<AndorData>)
};

class FidenDatabase : public TimedSkillHeroDatabase<FidenData> {
  DESCRIBE(FidenDatabase, TimedSkillHeroDatabase<FidenData>)
};

class GroveDatabase : public TimedSkillHeroDatabase<GroveData> {
  void ApplyMainSkill(GroveData& stats, int skillLevel) const override;
  std::string DescribeMainSkill(const std::string& text) const override;
  DESCRIBE(GroveDatabase, TimedSkillHeroDatabase<GroveData>)
};

class HadadDatabase : public TimedSkillHeroDatabase<HadadData> {
  DESCRIBE(HadadDatabase, TimedSkillHeroDatabase<HadadData>)
};

class KanikaDatabase : public TimedSkillHeroDatabase<KanikaData> {
  std::string DescribeMainSkill(const std::string& text) const override;
  DESCRIBE(KanikaDatabase, TimedSkillHeroDatabase<KanikaData>)
};

class RaphenDatabase : public TimedSkillHeroDatabase<RaphenData> {
  DESCRIBE(RaphenDatabase, TimedSkillHeroDatabase<RaphenData>)
};

class SawberDatabase : public TimedSkillHeroDatabase<SawberData> {
  std::string DescribeMainSkill(const std::string& text) const override;
  DESCRIBE(SawberDatabase, TimedSkillHeroDatabase<SawberData>)
};

// Skips the timed layer, because its main skill grows in count and not in duration. It must
// therefore supply ApplyMainSkill itself.
class WoodieDatabase : public HeroDatabaseOf<WoodieData> {
  void ApplyMainSkill(WoodieData& stats, int skillLevel) const override;
  std::string DescribeMainSkill(const std::string& text) const override;
  DESCRIBE(WoodieDatabase, HeroDatabaseOf<WoodieData>)
};

}  // namespace tf
