#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tf {

enum class CameraSubject { field, interface };
BOOST_DESCRIBE_ENUM(CameraSubject, field, interface)

/// An upright 9:16 view centred on its object. A scene has one for the field and one for the interface, which is
/// drawn over it; a missing one is taken to stand at the origin.
/// Screen points are canvas units from the bottom left, as pointers give them.
class Camera : public Component {
 public:
  static constexpr float kStandardHalfHeight = 10;

  CameraSubject shows = CameraSubject::field;
  /// The orthographic size.
  float halfHeight = kStandardHalfHeight;
  /// Seen where the field's camera has nothing to draw.
  Color background = kBlack;

  /// The live camera that shows `subject`, if any.
  static Camera* Showing(CameraSubject subject);
  static Rect ViewOf(CameraSubject subject);

  /// The part of the world that it sees.
  Rect View() const;
  /// Strictly inside the view.
  bool Sees(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  DESCRIBE(Camera, Component, shows, halfHeight, background)
};

}  // namespace tf
