#pragma once

#include "engine/ui/widget.h"

namespace tf {

/// Of the toggles beneath it one at most is on, and a tap cannot switch that one off.
class ToggleGroup : public Component {
  DESCRIBE(ToggleGroup, Component)
};

/// A switch that a tap flips.
class Toggle : public Widget {
 public:
  /// Active exactly while it is on.
  Ref<SceneObject> mark;
  Event<bool> onValueChanged;

  bool isOn() const { return on; }
  /// Raises `onValueChanged` if that is a change.
  void SetIsOn(bool value);

  void OnClick() override;

 protected:
  void OnWake() override { mark->SetActive(on); }

 private:
  bool on = false;

  DESCRIBE(Toggle, Widget, mark, on)
};

}  // namespace tf
