// The 25 kinds of general upgrade. Only content names these classes; code asks the catalogue by id.

#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/special_upgrade.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"

namespace tf {
namespace {

// The value is already in percent and is not multiplied by 100: 2.5 stands for 2.5%, and 0.02 for
// 0.02%.
std::string PercentText(float value) { return GameExtension::NumberText(value) + "%"; }

/// Bought with gold; adds a flat amount with each level.
class GoldUpgrade : public GeneralUpgradeDatabase {
 public:
  // The rate comes from the concrete class's constructor and is not among the described fields.
  explicit GoldUpgrade(float perLevel) : perLevel(perLevel) {}

  // The price grows with the square of the level, in whole steps of 100. Level 3 gives 0.9,
  // rounded to 1, so 600; level 10 gives 10 steps, so 1500. Level 54 costs 29700, and from level
  // 55 on the cap holds it at 30000.
  int GetPriceGold(int level) const override {
    const auto real = static_cast<float>(level);
    // Rounding comes before the multiplication, which keeps prices on whole hundreds. The cap is
    // applied while the sum is still a double, ahead of the conversion to int.
    return ToInt(std::min(RoundToInt(real * real / 10) * kPriceStep + kFirstPrice, kHighestPrice));
  }
  // A flat amount, so it carries no percent sign, unlike the short texts of the gem and track
  // kinds.
  std::string GetShortDescribe(int level) const override {
    return GameExtension::ConvertToShortNumber(GetValue(level));
  }
  float GetValue(int level) const override { return perLevel * static_cast<float>(level); }

 private:
  static constexpr double kFirstPrice = 500;
  static constexpr double kPriceStep = 100;
  static constexpr double kHighestPrice = 30000;

  float perLevel;
};

/// Bought with gems; a percentage that takes a step with every ten levels.
class GemUpgrade : public GeneralUpgradeDatabase {
 public:
  // The two numbers of a straight line: `step` is counted once from the start and again at each
  // tenth level, on top of `base`. The lowest value is therefore step + base, not base alone.
  struct Steps {
    float step;
    float base;
  };

  explicit GemUpgrade(Steps steps) : steps(steps) {}

  // Rises by about 18 gems a level on average, but in jumps of 100 because the sum is rounded
  // first. Level 2 gives 0.37, rounded to 0, so 50; level 3 gives 0.55, rounded to 1, so 150;
  // level 60 gives 6 + 5 = 11, so 1150.
  int GetPriceGem(int level) const override {
    const auto real = static_cast<float>(level);
    return ToInt(RoundToInt(real / 10 + real / 12) * kPriceStep + kFirstPrice);
  }
  std::string GetShortDescribe(int level) const override { return PercentText(GetValue(level)); }
  float GetValue(int level) const override {
    // Integer division drops the remainder, so levels 1 to 9 count one step and level 10 is the
    // first to count two. Level 0 would count one as well; GetCurrentValue checks that the upgrade
    // is bought before it asks, which keeps an unbought one at 0.
    const int taken = level / kLevelsPerStep + 1;
    return steps.step * static_cast<float>(taken) + steps.base;
  }

 private:
  static constexpr double kFirstPrice = 50;
  static constexpr double kPriceStep = 100;
  static constexpr int kLevelsPerStep = 10;

  Steps steps;
};

/// Bought once on the special track; all that counts is whether it is owned.
class SwitchUpgrade : public GeneralUpgradeDatabase {
 public:
  // The level here is a position on the special track, so the price depends on that position and
  // not on the kind of upgrade. The gold and gem prices stay at the base class's 0.
  std::optional<int> GetPriceAncientCoin(int level) const override { return SpecialUpgrade::GetPriceUpgrade(level); }
  std::string GetShortDescribe(int /*level*/) const override { return {}; }
  // Stays 0 after the purchase too, so callers must test ownership with HasGeneralUpgrade instead
  // of reading the value.
  float GetValue(int /*level*/) const override { return 0; }
};

/// A percentage that is sold at two levels of the special track and has no value at any other.
class TrackUpgrade : public SwitchUpgrade {
 public:
  // `level` must match the saved level exactly; it is not a threshold.
  struct Grade {
    int level;
    float value;
  };

  // The first grade is the lower level in each use below, though the lookup does not depend on the
  // order.
  TrackUpgrade(Grade first, Grade second) : grades{first, second} {}

  std::string GetShortDescribe(int level) const override { return PercentText(GetValue(level)); }
  float GetValue(int level) const override {
    // Looks for an exact match. With grades {5, 0.02} and {55, 0.05}, level 5 gives 0.02 and level
    // 55 gives 0.05, while 6 and 54 both give 0. The saved level must therefore jump from one
    // grade to the other; raising it by one would switch the bonus off.
    const auto grade = std::ranges::find(grades, level, &Grade::level);
    return grade != grades.end() ? grade->value : 0;
  }

 private:
  std::array<Grade, 2> grades;
};

}  // namespace

// Level 7 adds 70. The description names GeneralUpgradeDatabase as the parent and skips
// GoldUpgrade, which describes no fields of its own; the same holds for the other helper classes.
struct GeneralUpgradeDatabase_InscreaseDamage : GoldUpgrade {
  GeneralUpgradeDatabase_InscreaseDamage() : GoldUpgrade(10) {}
  DESCRIBE(GeneralUpgradeDatabase_InscreaseDamage, GeneralUpgradeDatabase)
};

// Level 7 adds 3500.
struct GeneralUpgradeDatabase_InscreaseHp : GoldUpgrade {
  GeneralUpgradeDatabase_InscreaseHp() : GoldUpgrade(500) {}
  DESCRIBE(GeneralUpgradeDatabase_InscreaseHp, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy : GemUpgrade {
  GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy() : GemUpgrade({.step = 2.5F, .base = 5}) {}
  DESCRIBE(GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_decreaseDamageBoss : GemUpgrade {
  GeneralUpgradeDatabase_decreaseDamageBoss() : GemUpgrade({.step = 2.5F, .base = 5}) {}
  DESCRIBE(GeneralUpgradeDatabase_decreaseDamageBoss, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_increaseHealItem : GemUpgrade {
  GeneralUpgradeDatabase_increaseHealItem() : GemUpgrade({.step = 2.5F, .base = 5}) {}
  DESCRIBE(GeneralUpgradeDatabase_increaseHealItem, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_increasePowerPet : GemUpgrade {
  GeneralUpgradeDatabase_increasePowerPet() : GemUpgrade({.step = 2.5F, .base = 5}) {}
  DESCRIBE(GeneralUpgradeDatabase_increasePowerPet, GeneralUpgradeDatabase)
};

// The higher base puts this 5 points above the common scale at each level: 12.5% at levels 1 to 9,
// then 15% from level 10.
struct GeneralUpgradeDatabase_increaseBombItem : GemUpgrade {
  GeneralUpgradeDatabase_increaseBombItem() : GemUpgrade({.step = 2.5F, .base = 10}) {}
  DESCRIBE(GeneralUpgradeDatabase_increaseBombItem, GeneralUpgradeDatabase)
};

// Steeper than the common scale: 12% at levels 1 to 9, 16% at 10 to 19 and 20% at 20 to 29.
struct GeneralUpgradeDatabase_increaseBaseDamageSpirit : GemUpgrade {
  GeneralUpgradeDatabase_increaseBaseDamageSpirit() : GemUpgrade({.step = 4, .base = 8}) {}
  DESCRIBE(GeneralUpgradeDatabase_increaseBaseDamageSpirit, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_decreaseDamageRangeEnemy : GemUpgrade {
  GeneralUpgradeDatabase_decreaseDamageRangeEnemy() : GemUpgrade({.step = 2.5F, .base = 5}) {}
  DESCRIBE(GeneralUpgradeDatabase_decreaseDamageRangeEnemy, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_increaseSkillDamageSpirit : GemUpgrade {
  GeneralUpgradeDatabase_increaseSkillDamageSpirit() : GemUpgrade({.step = 4, .base = 8}) {}
  DESCRIBE(GeneralUpgradeDatabase_increaseSkillDamageSpirit, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_increasePowerHpEquipment : GemUpgrade {
  GeneralUpgradeDatabase_increasePowerHpEquipment() : GemUpgrade({.step = 2.5F, .base = 5}) {}
  DESCRIBE(GeneralUpgradeDatabase_increasePowerHpEquipment, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_increasePowerDamageEquipment : GemUpgrade {
  GeneralUpgradeDatabase_increasePowerDamageEquipment() : GemUpgrade({.step = 2.5F, .base = 5}) {}
  DESCRIBE(GeneralUpgradeDatabase_increasePowerDamageEquipment, GeneralUpgradeDatabase)
};

// Has no numbers to set, so the base class's defaults serve; owning it is the whole effect.
struct GeneralUpgradeDatabase_selectTalentImediate : SwitchUpgrade {
  DESCRIBE(GeneralUpgradeDatabase_selectTalentImediate, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_summonSpecialEnemy : SwitchUpgrade {
  DESCRIBE(GeneralUpgradeDatabase_summonSpecialEnemy, GeneralUpgradeDatabase)
};

// Chances this small are still in percent: 0.02 is 2 in 10,000, not 2 in 100. No two of the track
// kinds share a level, so each grade has a position of its own.
struct GeneralUpgradeDatabase_spawnAncientCoinOnKillEnemy : TrackUpgrade {
  GeneralUpgradeDatabase_spawnAncientCoinOnKillEnemy() : TrackUpgrade({5, 0.02F}, {55, 0.05F}) {}
  DESCRIBE(GeneralUpgradeDatabase_spawnAncientCoinOnKillEnemy, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_healOnSelectTalent : TrackUpgrade {
  GeneralUpgradeDatabase_healOnSelectTalent() : TrackUpgrade({8, 6}, {60, 10}) {}
  DESCRIBE(GeneralUpgradeDatabase_healOnSelectTalent, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_spawnGoldOnKillEnemy : TrackUpgrade {
  GeneralUpgradeDatabase_spawnGoldOnKillEnemy() : TrackUpgrade({12, 0.2F}, {65, 0.3F}) {}
  DESCRIBE(GeneralUpgradeDatabase_spawnGoldOnKillEnemy, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_immortalOnLowHeal : SwitchUpgrade {
  DESCRIBE(GeneralUpgradeDatabase_immortalOnLowHeal, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_critX10 : TrackUpgrade {
  GeneralUpgradeDatabase_critX10() : TrackUpgrade({20, 1}, {70, 2}) {}
  DESCRIBE(GeneralUpgradeDatabase_critX10, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_spawnEquipmentOnKillBoss : TrackUpgrade {
  GeneralUpgradeDatabase_spawnEquipmentOnKillBoss() : TrackUpgrade({25, 2}, {75, 3}) {}
  DESCRIBE(GeneralUpgradeDatabase_spawnEquipmentOnKillBoss, GeneralUpgradeDatabase)
};

// A tenth of what critX10 gives at the matching grade: 0.1 against 1, then 0.2 against 2.
struct GeneralUpgradeDatabase_critX100 : TrackUpgrade {
  GeneralUpgradeDatabase_critX100() : TrackUpgrade({30, 0.1F}, {80, 0.2F}) {}
  DESCRIBE(GeneralUpgradeDatabase_critX100, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_spawnGemOnKillEnemy : TrackUpgrade {
  GeneralUpgradeDatabase_spawnGemOnKillEnemy() : TrackUpgrade({35, 0.02F}, {85, 0.03F}) {}
  DESCRIBE(GeneralUpgradeDatabase_spawnGemOnKillEnemy, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_missBulletEnemy : TrackUpgrade {
  GeneralUpgradeDatabase_missBulletEnemy() : TrackUpgrade({40, 5}, {90, 8}) {}
  DESCRIBE(GeneralUpgradeDatabase_missBulletEnemy, GeneralUpgradeDatabase)
};

struct GeneralUpgradeDatabase_increaseDamageOnBoss : TrackUpgrade {
  GeneralUpgradeDatabase_increaseDamageOnBoss() : TrackUpgrade({45, 8}, {95, 15}) {}
  DESCRIBE(GeneralUpgradeDatabase_increaseDamageOnBoss, GeneralUpgradeDatabase)
};

// Its second grade, at level 100, is the highest level among the track kinds.
struct GeneralUpgradeDatabase_spawnEquipmentOnKillBox : TrackUpgrade {
  GeneralUpgradeDatabase_spawnEquipmentOnKillBox() : TrackUpgrade({50, 3}, {100, 5}) {}
  DESCRIBE(GeneralUpgradeDatabase_spawnEquipmentOnKillBox, GeneralUpgradeDatabase)
};

// A new kind has to be added here as well as declared above, since content refers to these classes
// by name and no other code does.
REGISTER(GeneralUpgradeDatabase_InscreaseDamage, GeneralUpgradeDatabase_InscreaseHp,
         GeneralUpgradeDatabase_decreaseDamageCollisionWithEnemy, GeneralUpgradeDatabase_decreaseDamageBoss,
         GeneralUpgradeDatabase_increaseHealItem, GeneralUpgradeDatabase_increasePowerPet,
         GeneralUpgradeDatabase_increaseBombItem, GeneralUpgradeDatabase_increaseBaseDamageSpirit,
         GeneralUpgradeDatabase_decreaseDamageRangeEnemy, GeneralUpgradeDatabase_increaseSkillDamageSpirit,
         GeneralUpgradeDatabase_increasePowerHpEquipment, GeneralUpgradeDatabase_increasePowerDamageEquipment,
         GeneralUpgradeDatabase_selectTalentImediate, GeneralUpgradeDatabase_summonSpecialEnemy,
         GeneralUpgradeDatabase_spawnAncientCoinOnKillEnemy, GeneralUpgradeDatabase_healOnSelectTalent,
         GeneralUpgradeDatabase_spawnGoldOnKillEnemy, GeneralUpgradeDatabase_immortalOnLowHeal,
         GeneralUpgradeDatabase_critX10, GeneralUpgradeDatabase_spawnEquipmentOnKillBoss,
         GeneralUpgradeDatabase_critX100, GeneralUpgradeDatabase_spawnGemOnKillEnemy,
         GeneralUpgradeDatabase_missBulletEnemy, GeneralUpgradeDatabase_increaseDamageOnBoss,
         GeneralUpgradeDatabase_spawnEquipmentOnKillBox);

}  // namespace tf
