/*
 * Shows the countdown popup, keeps the action given to it, and runs that when the count reaches 0.
 */
#include "core/notices/ads_confirm.h"

#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace tf {

REGISTER(PopupAdsConfirm, AdsConfirmManager);

void PopupAdsConfirm::SetCount(int count) {
  countText->text = std::to_string(count);
  if (count != 0) return;
  callback();
  Object().SetActive(false);
}

void AdsConfirmManager::Confirm(Callback<> callback) {
  // Without a manager the action is dropped unrun.
  if (!Instance) return;
  Instance->popup->Object().SetActive(true);
  Instance->popup->Confirm(std::move(callback));
}

}  // namespace tf
