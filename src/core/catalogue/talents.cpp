/*
 * Puts each shared talent's numbers into its level-up text. TalentDatabase::GetTalentDescribe
 * fetches the text for the talent and level, then calls Fill with a level from 1 to 6. Many
 * overrides branch on the level because the values passed differ: level 1 tends to present the
 * weapon in full, and later levels pass what they change. Format gets its values by position, so
 * the order of arguments in a branch must match the placeholders in the texts of its levels. The
 * StatText helpers colour each value, and DamageRatio also turns a ratio into percent.
 */
#include "core/catalogue/talents.h"

#include "core/catalogue/stat_text.h"
#include "engine/content/register.h"

namespace tf {

using namespace StatText;

// Damage and load time are the same at all levels, so level 1 alone states them; a ratioDamage of
// 1.5 reads as 150. The range is the second value at level 1 but the first from level 2 on.
std::string MagneticDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) return Format(text, DamageRatio(ratioDamage), Range(AtLevel(ranges, level)), Duration(timeLoad));
  return Format(text, Range(AtLevel(ranges, level)));
}

// The first placeholder is the load time at level 1 and the number of saws at levels 2 to 6. The
// count passed is the level's total, not the gain over the level before.
std::string SawBladeDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Duration(timeLoad), Amount(AtLevel(countSaws, level)), DamageRatio(ratioDamage),
                  Duration(timeLife));
  }
  return Format(text, Amount(AtLevel(countSaws, level)));
}

// Load time, damage and life do not depend on the level, so after level 1 the count is the one
// value left to tell.
std::string OilBottleDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Duration(timeLoad), Amount(AtLevel(countBottles, level)), DamageRatio(ratioDamage),
                  Duration(timeLife));
  }
  return Format(text, Amount(AtLevel(countBottles, level)));
}

// Only the count is passed after level 1. The per-level ranges are not passed at any level.
std::string LightningDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Duration(timeLoad), Amount(AtLevel(countLightnings, level)), DamageRatio(ratioDamage));
  }
  return Format(text, Amount(AtLevel(countLightnings, level)));
}

// One value serves all six levels, so level 1 needs no branch of its own.
std::string CannonDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Amount(AtLevel(countBullets, level)));
}

std::string MagnetDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Range(AtLevel(ranges, level)));
}

// The level is ignored because the record holds a single ratio: 0.5 reads as 50 at every level.
std::string HealDatabase::Fill(const std::string& text, int /*level*/) const {
  return Format(text, Hp(ratioHealWithMaxHp * 100));
}

std::string ChainSawDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Hp(AtLevel(countSlashs, level)), Speed(AtLevel(sizes, level) * 100));
}

// Both values have an entry per level, so all six texts receive the pair in the same order. The
// time comes from timeLoads, not from the inherited timeLoad.
std::string SlashVortexDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Duration(AtLevel(timeLoads, level)), DamageRatio(AtLevel(ratioDamages, level)));
}

std::string AxeDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) return Format(text, Amount(AtLevel(countAxes, level)), DamageRatio(ratioDamage));
  if (level == 2 || level == 4 || level == 6) return Format(text, Amount(AtLevel(countAxes, level)));
  // Levels 3 and 5 come here and have no value to fill in, so their text skips Format.
  return text;
}

std::string BlackHoleDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Amount(AtLevel(countBlackHoles, level)), Range(AtLevel(ranges, level)),
                  DamageRatio(ratioDamage), Duration(timeImpact));
  }
  if (level == 2 || level == 4) return Format(text, Range(AtLevel(ranges, level)));
  // Levels 3, 5 and 6 come here and pass the count, where levels 2 and 4 pass the range.
  return Format(text, Amount(AtLevel(countBlackHoles, level)));
}

// The value is already in percent and is shown as stored: 10 reads as 10, without the factor of
// 100 that ratios get.
std::string BracerDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Percentage(AtLevel(percentageTimeIncrease, level)));
}

std::string DrillShotDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Duration(timeLoad), Amount(AtLevel(countDrillShots, level)), Duration(timeLife),
                  DamageRatio(AtLevel(ratioDamages, level)));
  }
  if (level == 2 || level == 4) return Format(text, Amount(AtLevel(countDrillShots, level)));
  if (level == 5) return Format(text, DamageRatio(AtLevel(ratioDamages, level)));
  if (level == 6) {
    return Format(text, Amount(AtLevel(countDrillShots, level)), DamageRatio(AtLevel(ratioDamages, level)));
  }
  // Only level 3 is left here, and its text takes no value.
  return text;
}

std::string EnergyCubeDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Percentage(AtLevel(percentageReduceReloads, level)));
}

// Every level passes both the healing and its time. The chance-like third array of the record is
// not passed.
std::string EnergyDrinkDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Percentage(AtLevel(percentageHeals, level)), Duration(AtLevel(timeReloads, level)));
}

std::string MinesDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Amount(AtLevel(countMines, level)), Duration(timeLife), DamageRatio(ratioDamage),
                  Range(AtLevel(ranges, level)));
  }
  if (level == 2 || level == 4) return Format(text, Amount(AtLevel(countMines, level)));
  if (level == 3 || level == 5) return Format(text, Range(AtLevel(ranges, level)));
  // Only level 6 is left, and it changes both values. The range comes first here, while level 1
  // passes the count before the range.
  return Format(text, Range(AtLevel(ranges, level)), Amount(AtLevel(countMines, level)));
}

std::string RocketDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Duration(timeLoad), Amount(AtLevel(countRockets, level)),
                  DamageRatio(AtLevel(ratioDamages, level)), Duration(timeLife));
  }
  if (level == 2 || level == 4) return Format(text, Amount(AtLevel(countRockets, level)));
  if (level == 5 || level == 6) return Format(text, DamageRatio(AtLevel(ratioDamages, level)));
  // Only level 3 is left here, with no value to pass; the record's sizes do not reach any text.
  return text;
}

std::string LaserDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) return Format(text, Amount(AtLevel(countLaser, level)));
  if (level == 2 || level == 4 || level == 5) return Format(text, DamageRatio(AtLevel(ratioDamages, level)));
  // Damage comes before the count here, so the text of level 6 must number them in that order.
  if (level == 6) return Format(text, DamageRatio(AtLevel(ratioDamages, level)), Amount(AtLevel(countLaser, level)));
  // Only level 3 is left here.
  return text;
}

std::string LaserVortexDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Amount(countLaser), Amount(AtLevel(ranges, level)), DamageRatio(AtLevel(ratioDamages, level)));
  }
  if (level == 3 || level == 5) return Format(text, Range(AtLevel(ranges, level)));
  if (level == 4) return Format(text, DamageRatio(AtLevel(ratioDamages, level)));
  if (level == 6) return Format(text, Range(AtLevel(ranges, level)), DamageRatio(AtLevel(ratioDamages, level)));
  // Only level 2 is left here; the branches above cover 1 and 3 to 6.
  return text;
}

std::string MissileDatabase::Fill(const std::string& text, int level) const {
  if (level == 1 || level == 3) return Format(text, Amount(AtLevel(counts, level)));
  if (level == 6) return Format(text, DamageRatio(AtLevel(ratioDamages, level)), Amount(AtLevel(counts, level)));
  // Levels 2, 4 and 5 come here and change damage alone.
  return Format(text, DamageRatio(AtLevel(ratioDamages, level)));
}

std::string EarthquakeDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Amount(AtLevel(counts, level)), DamageRatio(AtLevel(ratioDamages, level)),
                  Range(AtLevel(ranges, level)));
  }
  if (level == 3) return Format(text, DamageRatio(AtLevel(ratioDamages, level)));
  if (level == 4) return Format(text, Range(AtLevel(ranges, level)));
  // Levels 2, 5 and 6 come here and pass the count.
  return Format(text, Amount(AtLevel(counts, level)));
}

// These are ratios, so DamageRatio scales them: 0.25 reads as 25. The two boosts below store
// percent and are shown unscaled.
std::string PenetratingDatabase::Fill(const std::string& text, int level) const {
  return Format(text, DamageRatio(AtLevel(ratioDamages, level)));
}

std::string PercentageCritDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Percentage(AtLevel(percentageDamageCritIncrease, level)));
}

std::string BoosterExpDatabase::Fill(const std::string& text, int level) const {
  return Format(text, Percentage(AtLevel(percentageExpsIncrease, level)));
}

// Every class of the header is listed, so a talent added there needs a place here as well.
REGISTER(MagneticDatabase, SawBladeDatabase, OilBottleDatabase, LightningDatabase, CannonDatabase, MagnetDatabase,
         HealDatabase, ChainSawDatabase, SlashVortexDatabase, AxeDatabase, BlackHoleDatabase, BracerDatabase,
         DrillShotDatabase, EnergyCubeDatabase, EnergyDrinkDatabase, MinesDatabase, RocketDatabase, LaserDatabase,
         LaserVortexDatabase, MissileDatabase, EarthquakeDatabase, PenetratingDatabase, PercentageCritDatabase,
         BoosterExpDatabase);

}  // namespace tf
