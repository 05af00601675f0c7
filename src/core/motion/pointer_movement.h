#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Carries its object straight to a point at a steady speed. A move outlasts a deactivation and goes on afterwards.
class PointerMovement : public Component {
 public:
  float speed = 2;
  /// With this set, a collider on `layerBlock` holds the object back, and the move then never ends.
  bool useBlock = false;
  LayerMask layerBlock;
  /// Told each new position before the object is put there.
  Callback<void(Vec2)> next;

  /// `onArrival` is called once, a frame after the object has landed, and may set a new destination.
  void SetDestination(Vec2 point, Callback<> onArrival = {});
  void SetPoint(Vec2 point, Callback<> onArrival = {}) { SetDestination(point, std::move(onArrival)); }
  /// Without calling back.
  void Stop() { moving = false; }

  bool isMove() const { return moving; }
  /// From where the move began to its goal, of unit length; zero if they coincide.
  Vec2 direction() const { return heading; }

 private:
  void OnUpdate() override;

  bool moving = false;
  Vec2 goal;
  Vec2 heading;
  Callback<> moveComplete;

  DESCRIBE(PointerMovement, Component, speed, useBlock, layerBlock)
};

}  // namespace tf
