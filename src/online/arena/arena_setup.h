#pragma once

#include <algorithm>

#include "engine/scene/global.h"

namespace tf {

/// The arena's rules, and what an arena run needs to know of its room. It outlives scenes and is never saved.
struct ArenaSetup {
  /// A room with no more runs than this changes nobody's rank.
  static constexpr int minCountOnRoom = 20;
  /// The last place that rises.
  static constexpr int topToUp = 10;
  /// The last place that does not drop.
  static constexpr int topToDown = 40;
  /// The hours between the end of a room's period and its closing.
  static constexpr int timeDelay = 1;
  static constexpr int rankMin = 1;
  static constexpr int rankMax = 10;
  /// The most runs that a room takes.
  static constexpr int limit = 50;

  /// The rank of the room that the arena board showed last; the lowest until it has shown one.
  int rankCurrent = rankMin;

  static ArenaSetup& Current() { return Global<ArenaSetup>(); }

  /// The nearest rank that exists.
  static constexpr int Clamped(int rank) { return std::clamp(rank, rankMin, rankMax); }
  /// +1, 0 or -1 for a place, counted from 1, among `count` runs in a room of that rank.
  static constexpr int RankPlus(int place, int count, int rank) {
    if (count <= minCountOnRoom) return 0;
    if (place <= topToUp) return rank < rankMax ? 1 : 0;
    return place > topToDown && rank > rankMin ? -1 : 0;
  }
};

}  // namespace tf
