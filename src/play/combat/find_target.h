#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// Whether it exists, is active, has its pivot strictly inside the circle, is not knocked down and is not hiding.
bool IsFairTarget(const SceneObject* target, Vec2 centre, float radius);

/// The circle search by which nearly every attack picks its victims. A subclass says how large the circle is, and
/// where, if not round its own object. The lists are good until the frame's end.
class Base_FindTarget : public Component {
 public:
  LayerMask layerTarget;

  virtual Vec2 posCheck() const { return Position(); }
  virtual float range() const = 0;

  /// One entry for each collider in the circle whose object is accepted.
  virtual std::vector<SceneObject*> FindTargets() const;
  /// The first found, which need not be the nearest.
  SceneObject* FindTarget() const;
  SceneObject* FindTargetNearest() const;

  virtual bool AcceptTarget(const SceneObject* target) const { return IsFairTarget(target, posCheck(), range()); }

 protected:
  std::vector<SceneObject*> NearestFirst(std::vector<SceneObject*> targets) const;

  DESCRIBE(Base_FindTarget, Component, layerTarget)
};

/// A search whose owner sets its radius.
class Area_FindTarget : public Base_FindTarget {
 public:
  float Range = 0;

  float range() const override { return Range; }

  DESCRIBE(Area_FindTarget, Base_FindTarget, Range)
};

/// A search of what the player can see near its object.
class Screen_FindTarget : public Base_FindTarget {
 public:
  float range() const override;
  bool AcceptTarget(const SceneObject* target) const override;
  static bool IsInScreen(Vec2 position);

  DESCRIBE(Screen_FindTarget, Base_FindTarget)
};

/// Finds whatever overlaps one collider, with no test of its state: one entry for each overlapping collider.
class Collider_FindTarget : public Component {
 public:
  Ref<Collider> col;
  LayerMask layerTarget;

  std::vector<SceneObject*> FindTargets() const;

  DESCRIBE(Collider_FindTarget, Component, col, layerTarget)
};

}  // namespace tf
