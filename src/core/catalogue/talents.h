/*
 * Declares a record for each shared talent, adding to TalentDatabase the numbers that its weapon
 * or boost needs. A plain field holds one value for all levels, while a PerLevel array holds six
 * and is read through AtLevel, so level 1 is element 0. Each DESCRIBE names the base and then all
 * the fields that the class adds, and a new field belongs in that list too. The Fill overrides are
 * private because they are reached through the base's GetTalentDescribe.
 */
#pragma once

#include "core/catalogue/talent_database.h"

namespace tf {

// The records of the talents that any hero may draw.

class MagneticDatabase : public TalentDatabase {
 public:
  // Holds for all six levels; the text shows it times 100.
  float ratioDamage = 0;
  // Element 0 is the radius at level 1 and element 5 the radius at level 6.
  PerLevel<float> ranges{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(MagneticDatabase, TalentDatabase, ratioDamage, ranges)
};

class SawBladeDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  // Totals for each level, not gains: 1 followed by 2 means two saws at level 2.
  PerLevel<int> countSaws{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(SawBladeDatabase, TalentDatabase, ratioDamage, countSaws)
};

// Load time and life come from the base's timeLoad and timeLife, which Fill puts into the level 1
// text.
class OilBottleDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<int> countBottles{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(OilBottleDatabase, TalentDatabase, ratioDamage, countBottles)
};

class LightningDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<int> countLightnings{};
  // Not passed to the description, so a change here does not show in the numbers the player reads.
  PerLevel<float> ranges{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(LightningDatabase, TalentDatabase, ratioDamage, countLightnings, ranges)
};

// Adds no damage ratio; the number of bullets is all that its texts are given.
class CannonDatabase : public TalentDatabase {
 public:
  PerLevel<int> countBullets{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(CannonDatabase, TalentDatabase, countBullets)
};

class MagnetDatabase : public TalentDatabase {
 public:
  PerLevel<float> ranges{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(MagnetDatabase, TalentDatabase, ranges)
};

class HealDatabase : public TalentDatabase {
 public:
  // A fraction, not a percentage: 0.5 is shown as 50. There is no array, so the level does not
  // alter it.
  float ratioHealWithMaxHp = 0;

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(HealDatabase, TalentDatabase, ratioHealWithMaxHp)
};

class ChainSawDatabase : public TalentDatabase {
 public:
  PerLevel<int> countSlashs{};
  // Scale factors that the text shows as percent, so 1.5 reads as 150.
  PerLevel<float> sizes{};
  // Not passed to the description, unlike the sizes above.
  PerLevel<float> ranges{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(ChainSawDatabase, TalentDatabase, countSlashs, sizes, ranges)
};

class SlashVortexDatabase : public TalentDatabase {
 public:
  // Seconds for each level. The text reads these and not the single timeLoad that the base holds.
  PerLevel<float> timeLoads{};
  PerLevel<float> ratioDamages{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(SlashVortexDatabase, TalentDatabase, timeLoads, ratioDamages)
};

class AxeDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  PerLevel<int> countAxes{};
  // Not passed to the description; levels 3 and 5 have a text without values.
  PerLevel<float> sizeAxes{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(AxeDatabase, TalentDatabase, ratioDamage, countAxes, sizeAxes)
};

class BlackHoleDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  // Seconds, the same at all levels and told at level 1 only.
  float timeImpact = 0;
  PerLevel<int> countBlackHoles{};
  PerLevel<float> ranges{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(BlackHoleDatabase, TalentDatabase, ratioDamage, timeImpact, countBlackHoles, ranges)
};

class BracerDatabase : public TalentDatabase {
 public:
  // Already in percent: 10 stands for 10 percent and is shown without scaling.
  PerLevel<float> percentageTimeIncrease{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(BracerDatabase, TalentDatabase, percentageTimeIncrease)
};

class DrillShotDatabase : public TalentDatabase {
 public:
  // Shown at levels 1, 5 and 6. Level 3 shows no value, and levels 2 and 4 show the count.
  PerLevel<float> ratioDamages{};
  PerLevel<int> countDrillShots{};
  PerLevel<float> sizes{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(DrillShotDatabase, TalentDatabase, ratioDamages, countDrillShots, sizes)
};

class EnergyCubeDatabase : public TalentDatabase {
 public:
  // Whole percent, unlike the float percentages of the other boosts.
  PerLevel<int> percentageReduceReloads{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(EnergyCubeDatabase, TalentDatabase, percentageReduceReloads)
};

class EnergyDrinkDatabase : public TalentDatabase {
 public:
  PerLevel<float> percentageHeals{};
  // Seconds, shown beside the healing at every level and kept apart from the inherited timeLoad.
  PerLevel<float> timeReloads{};
  // Not passed to the description at any level.
  PerLevel<float> percentageSpawnHealOnKillEnemies{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(EnergyDrinkDatabase, TalentDatabase, percentageHeals, timeReloads, percentageSpawnHealOnKillEnemies)
};

class MinesDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0;
  // Shown at levels 1, 2, 4 and 6; the ranges are shown at 1, 3, 5 and 6.
  PerLevel<int> countMines{};
  PerLevel<float> ranges{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(MinesDatabase, TalentDatabase, ratioDamage, countMines, ranges)
};

class RocketDatabase : public TalentDatabase {
 public:
  // Shown at levels 1, 5 and 6, times 100.
  PerLevel<float> ratioDamages{};
  PerLevel<int> countRockets{};
  PerLevel<float> sizes{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(RocketDatabase, TalentDatabase, ratioDamages, countRockets, sizes)
};

class LaserDatabase : public TalentDatabase {
 public:
  // The level 1 text gives only the count, so the first ratio a player reads is that of level 2.
  PerLevel<float> ratioDamages{};
  PerLevel<int> countLaser{};
  PerLevel<float> sizes{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(LaserDatabase, TalentDatabase, ratioDamages, countLaser, sizes)
};

class LaserVortexDatabase : public TalentDatabase {
 public:
  // One number for all levels, where LaserDatabase has a count for each.
  int countLaser = 0;
  PerLevel<float> ratioDamages{};
  PerLevel<float> ranges{};
  PerLevel<float> sizes{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(LaserVortexDatabase, TalentDatabase, countLaser, ratioDamages, ranges, sizes)
};

class MissileDatabase : public TalentDatabase {
 public:
  PerLevel<float> ratioDamages{};
  // Shown at levels 1, 3 and 6; the remaining levels show the ratio alone.
  PerLevel<int> counts{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(MissileDatabase, TalentDatabase, ratioDamages, counts)
};

// All three values vary by level. Level 1 shows them together, and each later level shows one of
// them.
class EarthquakeDatabase : public TalentDatabase {
 public:
  PerLevel<float> ranges{};
  PerLevel<int> counts{};
  PerLevel<float> ratioDamages{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(EarthquakeDatabase, TalentDatabase, ranges, counts, ratioDamages)
};

class PenetratingDatabase : public TalentDatabase {
 public:
  // Ratios, so 0.25 is shown as 25.
  PerLevel<float> ratioDamages{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(PenetratingDatabase, TalentDatabase, ratioDamages)
};

class PercentageCritDatabase : public TalentDatabase {
 public:
  // In percent already, so a ratio such as 0.25 would be shown as 0.25 and not as 25.
  PerLevel<float> percentageDamageCritIncrease{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(PercentageCritDatabase, TalentDatabase, percentageDamageCritIncrease)
};

class BoosterExpDatabase : public TalentDatabase {
 public:
  // Stored in percent and shown unscaled, like the critical damage above.
  PerLevel<float> percentageExpsIncrease{};

 private:
  std::string Fill(const std::string& text, int level) const override;
  DESCRIBE(BoosterExpDatabase, TalentDatabase, percentageExpsIncrease)
};

}  // namespace tf
