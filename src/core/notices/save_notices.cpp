/*
 * Checks once at start whether the save needed recovery, then polls the store each frame to switch
 * the banner and pick its message.
 */
#include "core/notices/save_notices.h"

#include "core/language/language_manager.h"
#include "engine/content/register.h"
#include "platform/store.h"

namespace tf {

REGISTER(SaveNotices);

void SaveNotices::OnStart() {
  const Store::Recovery recovery = Store::Current().recovery();
  if (recovery == Store::Recovery::notNeeded) return;
  damagePopup->Object().SetActive(true);
  damagePopup->Show(
      LanguageManager::GetText(recovery == Store::Recovery::fromBackup ? "notice_save_restored" : "notice_save_lost"));
}

void SaveNotices::OnUpdate() {
  const Store& store = Store::Current();
  failureBanner->SetActive(store.IsFailing());
  const TextKey key = store.IsTakenOver() ? "notice_save_taken" : "notice_save_failing";
  // Sets the text only when the reason changes, not every frame; while nothing fails the old
  // message stays.
  if (!store.IsFailing() || failureMessage->key == key) return;
  failureMessage->key = key;
  failureMessage->SetText();
}

}  // namespace tf
