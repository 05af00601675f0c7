#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Spreads its children evenly round a circle, anticlockwise.
class CircleLayoutGroup : public Component {
 public:
  float radius = 100;
  /// Where the first child stands, in degrees from the right.
  float offsetAngle = 0;

 private:
  void OnUpdate() override;

  DESCRIBE(CircleLayoutGroup, Component, radius, offsetAngle)
};

}  // namespace tf
