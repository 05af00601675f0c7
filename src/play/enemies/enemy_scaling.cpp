/*
 * Turns difficulty, stage and upgrades into plain factors for other code to multiply by. It keeps
 * no state and reads the current setup at each call.
 */
#include "play/enemies/enemy_scaling.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/growth.h"

namespace tf {

namespace {

constexpr float kHardFactor = 1.2F;
constexpr float kVeryHardFactor = 1.5F;
constexpr float kSkillGrowthPerStage = 0.2F;

}  // namespace

float DifficultyFactor() {
  switch (GameSetup::Current().gameLevel) {
    case GameLevel::hard: return kHardFactor;
    case GameLevel::veryhard: return kVeryHardFactor;
    default: return 1;
  }
}

float ScaleSkillDamage(float damage) {
  return damage * Growth(kSkillGrowthPerStage, GameSetup::Current().stageSelected) * DifficultyFactor();
}

// The upgrade's value is a percentage: 25 leaves 1 - 25 / 100 = 0.75 of the hit.
float ShareLeftBy(GeneralUpgradeID upgrade) { return 1 - GeneralUpgradeValue(upgrade) / 100; }

}  // namespace tf
