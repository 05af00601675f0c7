/*
 * Keeps one global table from id to camera, filled as each CameraManager wakes, and carries points
 * from one camera's view to another's by way of the screen.
 */
#include "core/scenes/camera_manager.h"

#include <map>

#include "engine/content/register.h"
#include "platform/log.h"

namespace tf {
namespace {

// An entry reads as null once its camera has gone with its scene.
struct Cameras {
  std::map<std::string, Ref<Camera>, std::less<>> dic;
};

}  // namespace

REGISTER(CameraManager);

void CameraManager::OnWake() {
  // A new id and one whose camera has gone both read as null here, so a reloaded scene can claim
  // its id again.
  Ref<Camera>& entry = Global<Cameras>().dic[id];
  if (entry) return Log::Error("Two cameras have the id {}", id);
  entry = Get<Camera>();
}

Camera* CameraManager::GetCamera(std::string_view id) {
  const auto& dic = Global<Cameras>().dic;
  if (const auto found = dic.find(id); found != dic.end() && found->second) return found->second;
  Log::Error("No camera has the id {}", id);
  return nullptr;
}

Vec2 PositionChanger::Change(Vec2 position, std::string_view camFrom, std::string_view camTo) {
  const Camera* from = CameraManager::GetCamera(camFrom);
  const Camera* to = CameraManager::GetCamera(camTo);
  return from && to ? to->ScreenToWorld(from->WorldToScreen(position)) : position;
}

}  // namespace tf
