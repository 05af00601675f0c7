#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tf {

/// Carries its object along a line of points, asking its owner for the speed and an offset at every step.
/// Deactivation ends the move without a callback.
class PathMovement : public Component {
 public:
  Callback<float()> Speed;
  /// Shifts the whole path.
  Callback<Vec2()> offset;
  /// Told each new position before the object is put there.
  Callback<void(Vec2)> onNext;
  /// Called at the end of every path, after that path's own callback.
  Callback<> onEnd;
  /// For the owner, to tell a wall from the other things it touches.
  LayerMask layerBlock;

  float currentSpeed = 0;
  float currentDistance = 0;

  /// Replaces a running move and takes the first step at once. An empty path goes nowhere and never calls back.
  void SetPath(std::vector<Vec2> path, float startDistance, Callback<> onArrival = {});
  void Stop() { StopRoutines(); }

  Vec2 GetPositionAtDistance(float distance) const;
  float distanceToEnd() const { return maxDistance - currentDistance; }

 private:
  Routine IEMove(Callback<> onArrival);

  std::vector<Vec2> points;
  float maxDistance = 0;

  DESCRIBE(PathMovement, Component, layerBlock)
};

}  // namespace tf
