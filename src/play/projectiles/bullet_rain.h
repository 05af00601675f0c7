#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// Hurts all within `Range` ten times a second for `duration`, under a rain of arrows that are only its picture.
class BulletRain : public Area_FindTarget {
 public:
  Template arrowSource;
  /// Drawn with radius 1.
  Ref<SceneObject> rangeObj;
  float damage = 0;
  float duration = 0;

  void Action() { Run(IEAction()); }
  Damager damager() { return {damage, this}; }

 private:
  Routine IEAction();
  void DropArrow() const;

  DESCRIBE(BulletRain, Area_FindTarget, arrowSource, rangeObj)
};

/// One harmless arrow of the rain.
class ArrowArea : public Component {
 public:
  Optional<Template> collisionSource;

  void Fire(Vec2 position, float delay);

 private:
  Routine IEFireDelay(Vec2 position, float delay);
  void Land() const;

  DESCRIBE(ArrowArea, Component, collisionSource)
};

}  // namespace tf
