#pragma once

#include <string>
#include <string_view>

#include "engine/render/camera.h"

namespace tf {

/// Makes the camera on its object reachable by id: "main" looks at the field and "ui" at the interface.
class CameraManager : public Component {
 public:
  std::string id;

  /// Null, with an error, when the scene has no such camera.
  static Camera* GetCamera(std::string_view id);

 private:
  void OnWake() override;

  DESCRIBE(CameraManager, Component, id)
};

namespace PositionChanger {

/// The point that `camTo` shows where `camFrom` shows `position`.
Vec2 Change(Vec2 position, std::string_view camFrom, std::string_view camTo);

}  // namespace PositionChanger

}  // namespace tf
