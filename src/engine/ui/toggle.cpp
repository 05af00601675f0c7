/*
 * Flips switches and, when one in a group comes on, turns the others off.
 */
#include "engine/ui/toggle.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(ToggleGroup, Toggle);

void Toggle::SetIsOn(bool value) {
  if (on == value) return;
  on = value;
  mark->SetActive(on);
  // The nested calls pass false and so skip this block. The others raise their events before this
  // one does.
  if (const auto* group = GetInParents<ToggleGroup>(); group && on) {
    for (Toggle* other : group->Object().GetAllInChildren<Toggle>(Inactive::include)) {
      if (other != this) other->SetIsOn(false);
    }
  }
  onValueChanged(value);
}

void Toggle::OnClick() {
  if (IsInteractable() && !(on && GetInParents<ToggleGroup>())) SetIsOn(!on);
}

}  // namespace tf
