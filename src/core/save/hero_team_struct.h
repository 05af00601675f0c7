#pragma once

#include "core/save/ids.h"

namespace tf {

/// One support hero in a main hero's team.
struct HeroTeamStruct {
  HeroID heroID = HeroID::none;
  /// The place around the main hero, from 1.
  int slot = 0;

  bool operator==(const HeroTeamStruct&) const = default;
};

}  // namespace tf
