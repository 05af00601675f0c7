/*
 * Collects the scene's popups as it wakes and initialises their parts as it starts. The static
 * lookups go through Instance, so they find nothing until a Popup_UIs has woken.
 */
#include "core/boards/popup_uis.h"

#include <algorithm>

#include "engine/content/register.h"
#include "platform/log.h"

namespace tf {

REGISTER(Popup_UIs);

void Popup_UIs::OnWake() {
  // It must be set before the loop, because Find searches through Instance and would otherwise
  // miss every duplicate.
  Instance = this;
  for (SceneObject* child : Object().Children()) {
    if (Find(child->name)) {
      Log::Error("Two popups are named {}", child->name);
    } else {
      // Only the first popup of a name is kept, so a later namesake is not initialised by OnStart
      // either.
      dicPopups.push_back(child);
    }
  }
}

void Popup_UIs::OnStart() {
  for (const SceneObject* popup : dicPopups) PushNoticeTo(*popup);
}

void Popup_UIs::PushNoticeTo(const SceneObject& target) {
  for (IPopup* part : target.GetAllInChildren<IPopup>(Inactive::include)) part->InitPopup();
}

bool Popup_UIs::IsPopupOpening(std::string_view popupName) {
  const SceneObject* popup = Find(popupName);
  return popup && popup->IsActiveSelf();
}

bool Popup_UIs::IsPopupOpening() {
  return Instance && std::ranges::any_of(Instance->dicPopups, &SceneObject::IsActiveSelf);
}

SceneObject* Popup_UIs::Find(std::string_view popupName) {
  if (!Instance) return nullptr;
  const auto found = std::ranges::find(Instance->dicPopups, popupName, &SceneObject::name);
  return found == Instance->dicPopups.end() ? nullptr : *found;
}

}  // namespace tf
