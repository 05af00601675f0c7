#pragma once

#include "engine/render/camera.h"

namespace tf {

/// Keeps its object on the hero.
class CameraFollow : public Component {
  void OnLateUpdate() override;

  DESCRIBE(CameraFollow, Component)
};

/// On the later stages, widens the view by a fifth over the first wave.
class CameraZoom : public Component {
 public:
  Ref<Camera> cameraView;

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  float sizeRoot = 0;
  float sizeMax = 0;

  DESCRIBE(CameraZoom, Component, cameraView)
};

}  // namespace tf
