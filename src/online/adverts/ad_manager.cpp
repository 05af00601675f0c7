/*
 * Gates rewarded and app-open requests on the remote switches before passing them to adController.
 * SetConfig stores the switches before it starts the mediation, which reads shouldShowAds back
 * from here once its kit is running.
 */
#include "online/adverts/ad_manager.h"

#include "core/language/language_manager.h"
#include "core/notices/game_layout.h"
#include "engine/content/register.h"
#include "engine/settings.h"

namespace tf {

REGISTER(AdManager);

void AdManager::OnInitialize() { Object().KeepAcrossScenes(); }

void AdManager::SetConfig(const Config& remote) {
  Log::Info("SetConfig AdManager... {}", remote.rewardEnabled ? "True" : "False");
  config = remote;
  isset = true;
  adController->Initialize();
}

void AdManager::ShowRewardEvent(Callback<> success, const std::string& place) {
  // Tested before the switches, so an offline player gets the connection toast even when rewarded
  // adverts are off.
  if (!Settings::Current().networkReachable) {
    GameLayout::ShowToastText(LanguageManager::GetText("advert_no_internet"));
  } else if (config.shouldShowAds && config.rewardEnabled) {
    adController->ShowRewardEvent(std::move(success), place);
  } else {
    GameLayout::ShowToastText(LanguageManager::GetText("advert_refused"));
  }
}

void AdManager::ShowAOA() {
  if (config.shouldShowAds && config.aoaEnabled) adController->ShowAoa();
}

}  // namespace tf
