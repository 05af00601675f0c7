#pragma once

#include "core/catalogue/general_upgrade_database.h"

namespace tf {

/// Seconds over which a drone's or a vehicle's action blends back into its loop.
constexpr float kActionMix = 0.2F;

/// A value raised by the percentage of one of the player's upgrades.
inline float Upgraded(float value, GeneralUpgradeID upgrade) {
  return value * (1 + GeneralUpgradeValue(upgrade) / 100);
}

}  // namespace tf
