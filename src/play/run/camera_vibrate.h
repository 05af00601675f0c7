#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Shakes the field's camera.
class CameraVibrate : public Component {
 public:
  static inline Ref<CameraVibrate> Instance;

  /// The child that holds the camera.
  Ref<SceneObject> cam;
  /// The amplitude.
  float A = 1;
  /// A factor on the frequency.
  float intensity = 1;

  /// A shake that dies down over `time` seconds. It cuts a running one short.
  static void Vibrate(float time);

 private:
  void OnWake() override { Instance = this; }
  Routine IEVibrate(float time);

  DESCRIBE(CameraVibrate, Component, cam, A, intensity)
};

/// Shakes the camera whenever its object is activated.
class Vibrator : public Component {
 public:
  float time = 1;

 private:
  void OnEnable() override { CameraVibrate::Vibrate(time); }

  DESCRIBE(Vibrator, Component, time)
};

}  // namespace tf
