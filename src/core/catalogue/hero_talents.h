/*
 * Holds the tuning values of hero talents, one class per talent, on top of what TalentDatabase
 * gives them all. A plain float applies at every level, while a PerLevel field has an entry for
 * each level, which the code picks with AtLevel. The classes that declare Fill put their own
 * values into the description, and the others inherit it. Each class names its fields again in
 * DESCRIBE, after its base, so a renamed field must change in both places.
 */
#pragma once

#include "core/catalogue/talent_database.h"

namespace tf {

// The records of the talents that belong to one hero.

class SuperCannonDatabase : public TalentDatabase {
 public:
  // One ratio for all levels, which the description gives at level 1 only.
  float ratioDamage = 0;
  PerLevel<float> ranges{};
  PerLevel<int> countRockets{};

 private:
  // Private, yet still reached through the base's virtual call. It also prints timeLoad, which is
  // inherited rather than declared here.
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(SuperCannonDatabase, TalentDatabase, ratioDamage, ranges, countRockets)
};

class RaphenAttackDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<int> countArrows{};

  DESCRIBE(RaphenAttackDatabase, TalentDatabase, ratioDamage, countArrows)
};

class AndorAttackDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  // Not part of the description: Fill prints only countSlashs and sizes, so a change to the other
  // fields leaves the text as it was.
  PerLevel<int> degreeChainSaw{};
  PerLevel<int> countSlashs{};
  PerLevel<float> sizes{};
  PerLevel<float> ranges{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(AndorAttackDatabase, TalentDatabase, ratioDamage, degreeChainSaw, countSlashs, sizes, ranges)
};

class WoodieAttackDatabase : public TalentDatabase {
 public:
  PerLevel<float> ratioDamageExplosive{};
  PerLevel<float> ratioRangeExplosive{};

 private:
  // The text takes no numbers, so neither ratio shows up in it.
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(WoodieAttackDatabase, TalentDatabase, ratioDamageExplosive, ratioRangeExplosive)
};

class FidenAttackDatabase : public TalentDatabase {
 public:
  PerLevel<float> sizeBurn{};

  DESCRIBE(FidenAttackDatabase, TalentDatabase, sizeBurn)
};

class HadadAttackDatabase : public TalentDatabase {
 public:
  PerLevel<int> countThunders{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(HadadAttackDatabase, TalentDatabase, countThunders)
};

class SawberAttackDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<int> ratioDamges{};
  PerLevel<float> sizes{};

  DESCRIBE(SawberAttackDatabase, TalentDatabase, ratioDamage, ratioDamges, sizes)
};

class BladeUltimateDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<float> ranges{};
  PerLevel<float> sizes{};
  PerLevel<float> timeSpawns{};
  PerLevel<float> durations{};

  // Testing the smallest entry covers all levels at once: with 0.5, 0.3 and 0 the minimum is 0,
  // and the record is refused with the message. A negative entry fails in the same way.
  std::string Validate() const override {
    return std::ranges::min(timeSpawns) > 0 ? "" : "every entry of timeSpawns must be above 0";
  }

  DESCRIBE(BladeUltimateDatabase, TalentDatabase, ratioDamage, ranges, sizes, timeSpawns, durations)
};

class BulletRainDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<float> sizes{};
  PerLevel<float> durations{};

  DESCRIBE(BulletRainDatabase, TalentDatabase, ratioDamage, sizes, durations)
};

class BurnFidenDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<int> countBurns{};
  // Left out of the description at every level, unlike countBurns.
  PerLevel<float> ranges{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(BurnFidenDatabase, TalentDatabase, ratioDamage, countBurns, ranges)
};

class CircleLightningHadadDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<float> sizes{};

  DESCRIBE(CircleLightningHadadDatabase, TalentDatabase, ratioDamage, sizes)
};

class DrillSawberAttackDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<float> ratioDamges{};

  DESCRIBE(DrillSawberAttackDatabase, TalentDatabase, ratioDamage, ratioDamges)
};

class KanikaAttackDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<float> ratioDamges{};
  PerLevel<float> sizes{};

  DESCRIBE(KanikaAttackDatabase, TalentDatabase, ratioDamage, ratioDamges, sizes)
};

class KanikaVortexLaserDatabase : public TalentDatabase {
 public:
  PerLevel<int> countLaser{};
  PerLevel<float> ratioDamages{};
  PerLevel<float> ranges{};
  PerLevel<float> sizes{};

 private:
  // Ignores the level and passes no values, so the text must make sense without numbers.
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(KanikaVortexLaserDatabase, TalentDatabase, countLaser, ratioDamages, ranges, sizes)
};

class GroveAttackDatabase : public TalentDatabase {
 public:
  // This talent has no single damage ratio beside the per-level one.
  PerLevel<float> ratioDamges{};
  PerLevel<float> sizes{};

  DESCRIBE(GroveAttackDatabase, TalentDatabase, ratioDamges, sizes)
};

class GroveTurrentDatabase : public TalentDatabase {
 public:
  PerLevel<int> counTurrents{};
  PerLevel<float> cooldowns{};
  PerLevel<float> timeLifes{};
  PerLevel<float> ratioDamages{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(GroveTurrentDatabase, TalentDatabase, counTurrents, cooldowns, timeLifes, ratioDamages)
};

}  // namespace tf
