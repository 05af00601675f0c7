#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Deactivates its object after a while of game time.
class GameObjectActivate : public Component {
 public:
  /// Replaces the pending request.
  void SetOff(float time);

 private:
  // A request must not end the next life of a pooled object.
  void OnDisable() override { CancelCalls(); }

  DESCRIBE(GameObjectActivate, Component, SetOff)
};

namespace GameExtension {

/// Moves the object `z` deeper, and deactivates it after `time` seconds of game time.
void SetOff(SceneObject& object, float time, float z = 0);

}  // namespace GameExtension

}  // namespace tf
