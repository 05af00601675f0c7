/*
 * Shakes the camera's holder up and down on a sine wave whose amplitude falls steadily to nothing.
 */
#include "play/run/camera_vibrate.h"

#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kRadiansPerSecond = 10;

}  // namespace

REGISTER(CameraVibrate, Vibrator);

void CameraVibrate::Vibrate(float time) {
  if (!Instance) return;
  // Two shakes at once would both write the same position, so the running one has to stop first.
  Instance->StopRoutines();
  Instance->Run(Instance->IEVibrate(time));
}

Routine CameraVibrate::IEVibrate(float time) {
  for (float t = 0; t < time;) {
    // With A at 1 and a time of 2, the amplitude is 0.5 after one second. A time of zero never
    // enters the loop, so nothing is divided by it.
    const float amplitude = A * (1 - t / time);
    t += Time::Delta();
    cam->SetLocalPosition({0, amplitude * std::sin(t * intensity * kRadiansPerSecond)});
    co_await NextFrame();
  }
}

}  // namespace tf
