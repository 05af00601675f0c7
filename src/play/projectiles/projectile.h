#pragma once

#include "core/motion/pointer_movement.h"
#include "core/motion/quaternion2d.h"
#include "play/combat/find_target.h"
#include "play/combat/hit.h"

namespace tf {

/// The push of an ordinary shot.
inline constexpr float kShotForce = 200;

/// Takes an effect from the pools and sizes it. An empty template shows nothing.
SceneObject* ShowEffect(const Template& source, Vec2 position, float scale = 1);

/// A gentle arc whose control point lies `bend` to the left of the middle of the way.
std::vector<Vec2> ArcBetween(Vec2 from, Vec2 to, float bend);

/// Something that hurts what its trigger meets on `layerTarget`. Its user sets `damager` before each life.
class Projectile : public Component, public IContactListener {
 public:
  LayerMask layerTarget;
  Damager damager;

  void OnTriggerEnter(Collider& other) override;

 protected:
  bool IsTarget(const Collider& other) const { return layerTarget.Contains(other.GetLayer()); }
  /// What follows the hit, whether or not the target had an intake.
  virtual void OnStruck(Collider& /*target*/) {}

  DESCRIBE(Projectile, Component, layerTarget)
};

/// A projectile that the PointerMovement on its object carries in a straight line.
class StraightShot : public Projectile {
 public:
  /// How far a shot flies that is only given something to aim at.
  static constexpr float kFlight = 20;

  /// Where the flight ends that leaves `from` in the direction of `point`, however near or far that is.
  static Vec2 EndOfFlight(Vec2 from, Vec2 point) { return from + Normalized(point - from) * kFlight; }

  void Vanish() { Object().SetActive(false); }

 protected:
  void OnWake() override { pointerMovement = Get<PointerMovement>(); }

  void FlyPast(Vec2 point, Callback<> onEnd);
  void PushAhead(const Collider& target, float force) const { Push(target, pointerMovement->direction() * force); }
  bool IsBlock(const Collider& other) const { return pointerMovement->layerBlock.Contains(other.GetLayer()); }

  Ref<PointerMovement> pointerMovement;

  DESCRIBE(StraightShot, Projectile)
};

/// Something that hurts all targets within `Range` of itself. Its user sets `damager` before each life.
class DamageArea : public Area_FindTarget {
 public:
  Damager damager;

 protected:
  void HitTargets() const { HitAll(FindTargets(), damager); }
  /// Shows an explosion as wide as the area, and turns the object off.
  void VanishIn(const Template& explosion) const;

  DESCRIBE(DamageArea, Area_FindTarget)
};

}  // namespace tf
