#pragma once

#include "engine/content/binding.h"
#include "engine/ui/widget.h"

namespace tf {

/// Calls `onClick` when a pointer is pressed and lifted on it.
class Button : public Widget {
 public:
  Bindings onClick;
  /// For listeners in code. Raised before the bindings are called.
  Event<> clicked;

  /// As a tap would: nothing unless it is interactable.
  void OnClick() override;

  DESCRIBE(Button, Widget, onClick)
};

}  // namespace tf
