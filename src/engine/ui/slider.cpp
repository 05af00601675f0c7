/*
 * Keeps its value in the fill image alone, so the bar and value() cannot disagree. Drags write it
 * through SetValue, and each late update moves the handle after it.
 */
#include "engine/ui/slider.h"

#include "engine/content/register.h"
#include "engine/ui/ui.h"

namespace tf {

REGISTER(Slider);

void Slider::SetValue(float value) {
  value = Clamp01(value);
  if (std::exchange(fill->fillAmount, value) != value) onValueChanged(value);
}

void Slider::OnDrag(const Pointer& pointer) {
  const Rect track = Element::BoxOf(fill->Object());
  // An empty track would make the division below meaningless.
  if (!IsInteractable() || track.IsEmpty()) return;
  SetValue((Ui::ToLocal(fill->Object(), pointer.position).x - track.min.x) / track.Size().x);
}

void Slider::OnLateUpdate() {
  const Rect track = Element::BoxOf(fill->Object());
  handle->SetPosition(fill->Object().ToWorld().Point({Lerp(track.min.x, track.max.x, value()), track.Centre().y}));
}

}  // namespace tf
