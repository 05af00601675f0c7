#pragma once

#include <string_view>
#include <vector>

#include "core/boards/board_interfaces.h"
#include "engine/scene/component.h"

namespace tf {

/// The scene's popups: its direct children, by name. A popup closes by deactivating itself.
class Popup_UIs : public Component {
 public:
  static inline Ref<Popup_UIs> Instance;

  /// Activates the popup and gives its T. Null when the scene has no such popup.
  template <class T>
  static T* OpenPopup(std::string_view popupName) {
    SceneObject* popup = Find(popupName);
    if (!popup) return nullptr;
    popup->SetActive(true);
    return popup->Get<T>();
  }

  static bool IsPopupOpening(std::string_view popupName);
  static bool IsPopupOpening();

  /// Initialises every IPopup on and beneath `target`, inactive ones too.
  static void PushNoticeTo(const SceneObject& target);

 private:
  void OnWake() override;
  void OnStart() override;

  static SceneObject* Find(std::string_view popupName);

  std::vector<SceneObject*> dicPopups;

  DESCRIBE(Popup_UIs, Component)
};

}  // namespace tf
