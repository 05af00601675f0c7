#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace tf {

/// What multiplies a widget's images and texts, its children's included.
struct ColorSet {
  Color normal;
  Color pressed{0.86F, 0.86F, 0.86F, 1};
  Color disabled{0.6F, 0.6F, 0.6F, 1};

  DESCRIBE_FIELDS(ColorSet, normal, pressed, disabled)
};

/// Something that the player operates. It takes the pointers in its rectangle, with or without an image.
class Widget : public Component, public IPressHandler {
 public:
  bool interactable = true;
  ColorSet colors;
  /// How far it is drawn lower while pressed.
  float sink = 6;

  /// Live, `interactable`, and inside no Group that is not.
  bool IsInteractable() const;
  bool IsPressed() const { return presses > 0 && IsInteractable(); }
  Color Tint() const;

  void OnPress(const Pointer&) override { ++presses; }
  void OnRelease() override { --presses; }

 private:
  int presses = 0;

  DESCRIBE(Widget, Component, interactable, colors, sink)
};

}  // namespace tf
