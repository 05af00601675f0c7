#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Carries its object after a moving target, with its up axis towards it.
class TargetMovement : public Component {
 public:
  float speed = 0;
  /// Added to the target's position.
  Vec2 offset;
  /// For the owner, to tell a wall from the other things it touches.
  LayerMask layerBlock;

  /// Adds a chase to any that is running. It ends without a callback if the target is freed.
  void SetTarget(SceneObject& target, Callback<> onArrival = {}) { Run(IEMove(&target, std::move(onArrival))); }
  /// The chase itself, for an owner that runs it as its own.
  Routine IEMove(Ref<SceneObject> target, Callback<> onArrival = {});
  void StopAll() { StopRoutines(); }

  DESCRIBE(TargetMovement, Component, speed, offset, layerBlock)
};

}  // namespace tf
