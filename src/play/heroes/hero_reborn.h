#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Brings the fallen hero back, with a blast that clears the ground round it.
class Hero_Reborn : public Component {
 public:
  Ref<SceneObject> rebornForceObj;
  /// What is on these layers and cannot be hit is switched off.
  LayerMask layerTarget;

  void Reborn();

 private:
  void Blast();

  DESCRIBE(Hero_Reborn, Component, rebornForceObj, layerTarget)
};

}  // namespace tf
