/*
 * Passes a click on to code listeners and content bindings.
 */
#include "engine/ui/button.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(Button);

void Button::OnClick() {
  if (!IsInteractable()) return;
  clicked();
  onClick.Call(Object());
}

}  // namespace tf
