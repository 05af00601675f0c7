/*
 * Converts between canvas points and the world as a camera sees it, and finds the camera for a
 * subject. Enabled cameras stand in one global list, which OnEnable and OnDisable keep up to date;
 * the first match in it wins.
 */
#include "engine/render/camera.h"

#include "engine/content/register.h"
#include "platform/input.h"

namespace tf {
namespace {

constexpr Vec2 kScreenSize{kCanvasWidth, kCanvasHeight};

struct LiveCameras {
  std::vector<Camera*> all;
};

Rect ViewAround(Vec2 centre, float halfHeight) {
  // Height is twice halfHeight and width follows the canvas's shape: at 9:16, a half height of 10
  // gives 11.25 by 20.
  return Rect::Around(centre, kScreenSize * (2 * halfHeight) / kScreenSize.y);
}

}  // namespace

REGISTER(Camera);

Camera* Camera::Showing(CameraSubject subject) {
  const auto& all = Global<LiveCameras>().all;
  const auto found = std::ranges::find(all, subject, &Camera::shows);
  return found == all.end() ? nullptr : *found;
}

Rect Camera::ViewOf(CameraSubject subject) {
  const Camera* camera = Showing(subject);
  return camera ? camera->View() : ViewAround({}, kStandardHalfHeight);
}

Rect Camera::View() const { return ViewAround(Position(), halfHeight); }

bool Camera::Sees(Vec2 point) const {
  const Rect view = View();
  return view.min.x < point.x && point.x < view.max.x && view.min.y < point.y && point.y < view.max.y;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const { return View().min + View().Size() * screenPoint / kScreenSize; }
Vec2 Camera::WorldToScreen(Vec2 point) const { return (point - View().min) / View().Size() * kScreenSize; }

void Camera::OnEnable() { Global<LiveCameras>().all.push_back(this); }
// Without this, Showing could return a destroyed camera.
void Camera::OnDisable() { std::erase(Global<LiveCameras>().all, this); }

}  // namespace tf
