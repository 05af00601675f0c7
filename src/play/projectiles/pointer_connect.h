#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Stretches its object, drawn one unit long on x, between two fixed points.
class PointerConnect : public Component {
 public:
  /// Where the drawing points when it is not turned.
  Vec2 startDirection{1, 0};

  void Setup(Vec2 p1, Vec2 p2);
  void Connect() const;

 private:
  Vec2 start;
  Vec2 end;

  DESCRIBE(PointerConnect, Component, startDirection)
};

}  // namespace tf
