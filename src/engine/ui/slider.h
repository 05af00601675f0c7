#pragma once

#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace tf {

/// A value from 0 to 1 that the player drags from left to right. A bar that only shows a value is an Image.
class Slider : public Widget, public IDragHandler {
 public:
  /// Filled as far as the value; its rectangle is the track.
  Ref<Image> fill;
  /// Kept at the end of the fill.
  Ref<SceneObject> handle;
  Event<float> onValueChanged;

  Slider() { sink = 0; }

  float value() const { return fill->fillAmount; }
  /// Clamps, and raises `onValueChanged` if that is a change.
  void SetValue(float value);

  void OnDragPrepare(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;

 private:
  void OnLateUpdate() override;

  DESCRIBE(Slider, Widget, fill, handle)
};

}  // namespace tf
