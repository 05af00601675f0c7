#pragma once

#include "engine/physics/rigid_body.h"

namespace tf {

/// Walks its object's rigid body to a point, so that walls and other bodies get in the way.
class CharacterPointerMovement : public Component {
 public:
  float speed = 1;
  /// It has arrived within this of the point.
  float distanceStop = 0;
  /// A further factor on the speed, asked every frame.
  Callback<float()> speedDynamic;

  /// Replaces a running move. A destination set from inside `onArrival` is dropped.
  void SetDestination(Vec2 pos, Callback<> onArrival = {}, float speedUp = 1);
  /// Without calling back.
  void Stop() { isMoving = false; }

  /// Whether a move is running, and whether it also has a speed to get anywhere with.
  bool action() const { return isMoving; }
  bool moving() const { return speed > 0 && isMoving; }
  /// The speed with all its factors.
  float s() const { return speed * (speedDynamic ? speedDynamic() : 1) * speedUp; }

 private:
  void OnWake() override { rig = Get<RigidBody>(); }
  void OnLateUpdate() override;

  Ref<RigidBody> rig;
  Callback<> callback;
  Vec2 point;
  float speedUp = 1;
  bool isMoving = false;

  DESCRIBE(CharacterPointerMovement, Component, speed, distanceStop)
};

}  // namespace tf
