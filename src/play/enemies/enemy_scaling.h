#pragma once

#include "core/save/ids.h"

namespace tf {

/// How the chosen stage, difficulty and mode harden enemies and bosses.

/// 1, 1.2 or 1.5 by the difficulty last chosen.
float DifficultyFactor();

/// The damage of an enemy's skill or strike on this stage and difficulty.
float ScaleSkillDamage(float damage);

/// What is left of a hit after the player's upgrade against its kind.
float ShareLeftBy(GeneralUpgradeID upgrade);

}  // namespace tf
