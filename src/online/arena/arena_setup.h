#pragma once

#include "engine/scene/global.h"

namespace tf {

/// What an arena run needs to know of the arena. It outlives scenes and is never saved.
struct ArenaSetup {
  /// The rank of the room that the arena board showed last.
  int rankCurrent = 0;

  static ArenaSetup& Current() { return Global<ArenaSetup>(); }
};

}  // namespace tf
