#pragma once

#include "engine/scene/component.h"

namespace tf {

/// A boomerang's flight: eases out to a point, then comes back ever faster to an object that may have moved.
class PointerLerpMovement : public Component {
 public:
  /// The easing rate on the way out, and the first speed on the way back.
  float speed = 1;

  /// Replaces a running flight. If `root` is freed meanwhile, the flight ends where it is and calls back.
  void SetDestination(SceneObject& root, Vec2 point, Callback<> onReturn = {});

 private:
  Routine IEMove(Ref<SceneObject> root, Vec2 point, Callback<> onReturn);

  DESCRIBE(PointerLerpMovement, Component, speed)
};

}  // namespace tf
