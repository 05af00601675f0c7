#pragma once

#include "core/language/language_text.h"
#include "core/notices/popups.h"

namespace tf {

/// Tells the player of trouble with the save: once of damage found at launch, and for as long as writing fails.
class SaveNotices : public Component {
 public:
  Ref<PopupNotice> damagePopup;
  /// It takes no pointers, so that a battle can go on beneath it.
  Ref<SceneObject> failureBanner;
  /// Says why.
  Ref<LanguageText> failureMessage;

 private:
  void OnStart() override;
  void OnUpdate() override;

  DESCRIBE(SaveNotices, Component, damagePopup, failureBanner, failureMessage)
};

}  // namespace tf
