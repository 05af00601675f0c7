/*
 * Fills the description texts of hero talents with numbers from their records, and registers the
 * talent classes. Each Fill gets a text and a level, and passes on the values in the order in
 * which the text must expect them. Two talents use a longer set of values at level 1, so their
 * level 1 text needs different placeholders from the later ones.
 */
#include "core/catalogue/hero_talents.h"

#include "core/catalogue/stat_text.h"
#include "engine/content/register.h"

namespace tf {

using namespace StatText;

std::string SuperCannonDatabase::Fill(const std::string& text, int level) const {
  if (level == 1) {
    return Format(text, Duration(timeLoad), Amount(AtLevel(countRockets, level)), DamageRatio(ratioDamage),
                  Range(AtLevel(ranges, level)));
  }
  return Format(text, Range(AtLevel(countRockets, level)), Range(AtLevel(ranges, level)));
}

std::string AndorAttackDatabase::Fill(const std::string& text, int level) const {
  // A size is shown times 100, so 1.2 is passed on as 120.
  return Format(text, Hp(AtLevel(countSlashs, level)), Speed(AtLevel(sizes, level) * 100));
}

std::string WoodieAttackDatabase::Fill(const std::string& text, int /*level*/) const { return Format(text); }

std::string HadadAttackDatabase::Fill(const std::string& text, int /*level*/) const { return Format(text); }

std::string BurnFidenDatabase::Fill(const std::string& text, int level) const {
  // The load time and the damage ratio don't vary with the level, so only the level 1 text gets
  // them.
  if (level == 1) {
    return Format(text, Duration(timeLoad), Amount(AtLevel(countBurns, level)), DamageRatio(ratioDamage));
  }
  return Format(text, Amount(AtLevel(countBurns, level)));
}

std::string KanikaVortexLaserDatabase::Fill(const std::string& text, int /*level*/) const { return Format(text); }

std::string GroveTurrentDatabase::Fill(const std::string& text, int /*level*/) const { return Format(text); }

REGISTER(SuperCannonDatabase, RaphenAttackDatabase, AndorAttackDatabase, WoodieAttackDatabase, FidenAttackDatabase,
         HadadAttackDatabase, SawberAttackDatabase, BladeUltimateDatabase, BulletRainDatabase, BurnFidenDatabase,
         CircleLightningHadadDatabase, DrillSawberAttackDatabase, KanikaAttackDatabase, KanikaVortexLaserDatabase,
         GroveAttackDatabase, GroveTurrentDatabase);

}  // namespace tf
