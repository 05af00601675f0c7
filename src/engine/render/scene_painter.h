#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace tf {

/// Gathers the scene's renderers in drawing order. It walks the tree each time, so that nothing has to be kept up to
/// date in frames that are not drawn.
class ScenePainter {
 public:
  /// Renderers deeper or nearer than this are not drawn.
  static constexpr float kDepthLimit = 500;

  /// Call it once a frame, before Paint.
  void Gather();
  /// Fills `list` with what the camera for `subject` sees in a frame of that many pixels.
  void Paint(CameraSubject subject, int frameHeight, DrawList& list) const;

 private:
  struct Entry {
    DrawOrder order;
    float depth;
    Renderer* renderer;
  };

  void GatherFrom(const SceneObject& object, bool takenOver);

  std::vector<Entry> entries;
};

}  // namespace tf
