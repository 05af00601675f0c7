#pragma once

#include "play/combat/find_target.h"

namespace tf {

/// Where the run's hero is, or `otherwise` outside a run.
Vec2 HeroPosition(Vec2 otherwise = {});

/// A search round the run's hero, wherever its own object is.
class Hero_FindTarget : public Area_FindTarget {
 public:
  Vec2 posCheck() const override { return HeroPosition(Position()); }

  DESCRIBE(Hero_FindTarget, Area_FindTarget)
};

}  // namespace tf
