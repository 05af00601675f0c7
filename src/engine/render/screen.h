#pragma once

#include <map>

#include "engine/render/scene_painter.h"
#include "platform/gl_device.h"
#include "platform/window.h"

namespace tf {

/// Draws the scene through GL. It must not outlive the window whose context it uses.
class Screen {
 public:
  /// The device's room for pages follows its driver, unless `room` is given.
  explicit Screen(std::optional<GlDevice::PageRoom> room = std::nullopt);

  /// Draws at `scale` (at most 1) of the viewport's size from now on, and stretches the result.
  static void SetResolutionScale(float scale);
  /// From 0, low, to 2. The lower levels take a further share off the resolution.
  static void SetQualityLevel(int level);
  static float ResolutionScale();

  /// Draws a frame into the window, ready to be presented.
  void Show(const Viewport& viewport);
  /// Draws a frame of any size and reads it back.
  Bitmap Capture(int width, int height);
  /// Reads back the frame last shown in the window from the window itself, if it was drawn straight there at full size.
  std::optional<Bitmap> ReadShown();

  /// Of the last frame.
  int drawCalls() const { return device.drawCalls(); }
  /// Page-sized textures that the device has room for, kept from that mip level.
  int pageCapacity(int keptLevel = 0) const { return device.pageCapacity(keptLevel); }

 private:
  /// Into the window at `windowCorner` when one is given, else off screen.
  void DrawFrame(glm::ivec2 size, std::optional<glm::ivec2> windowCorner = std::nullopt);
  /// The mip level from which each page-sized texture of the frame is to be kept.
  std::map<const Texture*, int> MakeRoomForPages();
  void KeepBatches(std::map<const Texture*, int>& kept) const;

  GlDevice device;
  ScenePainter painter;
  /// The field's and the interface's.
  std::array<DrawList, 2> lists;
};

}  // namespace tf
