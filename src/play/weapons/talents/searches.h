#pragma once

#include "play/weapons/hero_find_target.h"

namespace tf {

// The searches that stand beside the talent weapons.

class Magnetic_FindTarget : public Area_FindTarget {
  DESCRIBE(Magnetic_FindTarget, Area_FindTarget)
};

class Earthquake_FindTarget : public Area_FindTarget {
  DESCRIBE(Earthquake_FindTarget, Area_FindTarget)
};

class Penetrating_FindTarget : public Hero_FindTarget {
  DESCRIBE(Penetrating_FindTarget, Hero_FindTarget)
};

/// Lists the nearest first.
class Missile_FindTarget : public Area_FindTarget {
 public:
  std::vector<SceneObject*> FindTargets() const override { return NearestFirst(Area_FindTarget::FindTargets()); }

  DESCRIBE(Missile_FindTarget, Area_FindTarget)
};

/// Lists the nearest to the hero first.
class Laser_FindTarget : public Hero_FindTarget {
 public:
  std::vector<SceneObject*> FindTargets() const override { return NearestFirst(Hero_FindTarget::FindTargets()); }

  DESCRIBE(Laser_FindTarget, Hero_FindTarget)
};

class Lightning_FindTarget : public Screen_FindTarget {
  DESCRIBE(Lightning_FindTarget, Screen_FindTarget)
};

}  // namespace tf
