#pragma once

#include "engine/math/rect.h"
#include "engine/physics/rigid_body.h"

namespace tf {

/// Drives the hero like a tank: always along the hull, which turns towards the stick, never off the map and never with
/// its hull across the sides of a closed boss barrier.
class Hero_Motor : public Component {
 public:
  /// The hull, whose up axis is the way it drives.
  Ref<SceneObject> tankObj;
  /// The heading marker.
  Ref<SceneObject> directionObj;
  /// Shown during a boost.
  Optional<Ref<SceneObject>> speedTrail;
  float speed = 5;
  /// The share of the remaining turn that a second covers.
  float speedRotate = 1;
  /// The margin kept from the map's edges.
  Vec2 extents{1, 1};
  /// How far the drawn hull reaches from the centre: the margin kept from a closed boss barrier.
  float hullRadius = 0.8F;
  /// Drives to the map's centre before it takes the stick.
  bool moveToCenter = false;

  bool isMoving() const { return Length(directionCurrent) >= kTinyDistance; }
  float currentRotation() const { return tankObj->Rotation(); }
  /// The stick's, of unit length or zero.
  static Vec2 direction();
  /// The hull's.
  Vec2 activateDirection() const { return tankObj->Up(); }
  /// With the boost and the equipment.
  float Speed() const;

  /// One frame of driving; a zero direction stands still.
  void MoveDirection(Vec2 wanted);
  Vec2 GetPosInBound(Vec2 pos) const;
  /// Keeps the hull inside the closed boss barrier that the hero stands in.
  Vec2 KeepOffBarrier(Vec2 pos) const;

  /// Doubles the speed for `time` more seconds, with a ramp at each end.
  void SpeedUp(float time);
  void SetSpeedup(float value) { speedMultiply = value; }

 private:
  void OnWake() override { rig = Get<RigidBody>(); }
  void OnStart() override;
  void OnUpdate() override;

  void DriveToCentre();
  void SpeakOnTouch() const;
  Routine IESpeedUp();
  void ShowTrail(bool shown) const;

  Ref<RigidBody> rig;
  std::optional<Rect> bounds;
  Vec2 directionCurrent;
  float speedMultiply = 1;
  float timerSpeedUp = 0;

  DESCRIBE(Hero_Motor, Component, tankObj, directionObj, speedTrail, speed, speedRotate, extents, hullRadius)
};

}  // namespace tf
