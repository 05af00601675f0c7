#pragma once

#include <array>
#include <optional>

namespace tf {

/// The track of upgrades that ancient coins buy, one after another. Each stands beside a level of the general track.
class SpecialUpgrade {
 public:
  static constexpr std::array levelsActivate{1,  3,  5,  8,  12, 16, 20, 25, 30, 35, 40, 45,
                                             50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
  static constexpr std::array pricesUpgrade{1,  2,  3,  5,  8,  12, 16, 20, 24, 28, 32, 36,
                                            40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100};
  /// The saved place on the track once all of it is owned.
  static constexpr int kFinished = -1;

  /// A level off the track has no price and cannot be bought.
  static std::optional<int> GetPriceUpgrade(int level);
  static bool IsActivateAtGeneralLevel(int level) { return GetPriceUpgrade(level).has_value(); }
  /// kFinished after the last level, and the first level after one that is off the track.
  static int GetNextLevel(int level);
  /// Whether the player has bought the upgrade at `level`.
  static bool IsOwned(int level);
};

}  // namespace tf
