/*
 * Decides whether a widget reacts to the player and which tint it has.
 */
#include "engine/ui/widget.h"

#include "engine/ui/group.h"

namespace tf {

bool Widget::IsInteractable() const {
  // Starts at the widget's own object, so a Group on that counts too.
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    const auto* group = object->Get<Group>();
    if (group && !group->interactable) return false;
  }
  return interactable && IsLive();
}

Color Widget::Tint() const {
  if (!interactable) return colors.disabled;
  return IsPressed() ? colors.pressed : colors.normal;
}

}  // namespace tf
