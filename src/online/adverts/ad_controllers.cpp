/*
 * Loads full-screen adverts through the advert kit, shows them on request and passes their outcome
 * to game callbacks, named events and analytics. The base class owns the current advert and sorts
 * load results into OnLoaded or OnLoadFailed, which the formats override as they need. The
 * rewarded format renews its advert after each showing and after errors. The banner is separate
 * and works on a view handed to it.
 */
#include "online/adverts/ad_controllers.h"

#include "core/events/named_event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/notices/game_layout.h"
#include "engine/content/register.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "online/adverts/ad_manager.h"
#include "online/adverts/ad_notifications.h"
#include "online/analytics/analytics_service.h"
#include "online/kits/service_kits.h"

namespace tf {
namespace {

constexpr TimeSpan kAppOpenTimeout = TimeSpan::FromHours(4);

struct FormatName {
  const char* lower;
  const char* capitalised;
};

FormatName NameOf(AdFormat format) {
  // The lower-case form is for the middle of a log message and the capitalised one for its start.
  switch (format) {
    case AdFormat::rewarded: return {"rewarded", "Rewarded"};
    case AdFormat::interstitial: return {"interstitial", "Interstitial"};
    case AdFormat::appOpen: return {"app open", "App open"};
  }
}

void Notify(const char* name) { NamedEventDispatcher<EventData>::DispatchEvent(name); }

}  // namespace

REGISTER(RewardedAdController, InterstitialAdController, AppOpenAdController, BannerViewController);

void FullScreenAdController::DestroyAd() {
  if (!ad) return;
  Log::Info("Destroying {} ad.", NameOf(format).lower);
  // Moving the pointer into the posted task empties `ad` now, so IsReady is false from here on.
  // The task holds the advert until it is itself destroyed, which keeps a callback that is still
  // running from losing its owner.
  ServiceKits::Post([released = std::move(ad)] {});
}

void FullScreenAdController::LogResponseInfo() const {
  if (ad) Log::Info("{}", ad->ResponseInfo());
}

void FullScreenAdController::Load(const std::string& unit) {
  // The old advert goes before the request is made, so there is none to show until the new one
  // arrives.
  DestroyAd();
  Log::Info("Loading {} ad.", NameOf(format).lower);
  ServiceKits::Current().adverts->Load(format, Settings::Current().AdvertUnit(unit),
                                       {this, &FullScreenAdController::OnLoadResult});
}

void FullScreenAdController::OnLoadResult(std::shared_ptr<FullScreenAd> loaded, const KitError& error) {
  const char* name = NameOf(format).capitalised;
  if (error) {
    OnLoadFailed(*error);
  } else if (!loaded) {
    Log::Error("Unexpected error: {} load event fired with null ad and null error.", name);
  } else {
    Log::Info("{} ad loaded with response : {}", name, loaded->ResponseInfo());
    // Stored before OnLoaded runs, because the rewarded override attaches its callbacks through
    // `ad`.
    ad = std::move(loaded);
    OnLoaded();
  }
}

void FullScreenAdController::OnLoadFailed(const std::string& error) {
  Log::Error("{} ad failed to load an ad with error : {}", NameOf(format).capitalised, error);
}

void RewardedAdController::LoadAd() {
  // A list without units makes this a no-op, so no load starts and OnLoadFailed is not reached
  // with an empty list.
  if (!adUnitIdAndroid.empty()) Load(adUnitIdAndroid[adUnitId]);
}

void RewardedAdController::ShowRewardEvent(Callback<> success, const std::string& requestPlace) {
  place = requestPlace;
  if (!IsReady()) {
    GameLayout::ShowToastText(LanguageManager::GetText("advert_not_ready"));
    return;
  }
  // The callback is kept for OnClosed, and the advert itself gets an empty one for the earned
  // reward.
  rewardedComplete = std::move(success);
  ad->Show({});
}

void RewardedAdController::ShowAd(const Callback<void(bool)>& success) {
  if (IsReady()) {
    ad->Show({this, [success] { success(true); }});
  } else {
    success(false);
  }
}

void RewardedAdController::OnLoaded() {
  // The handlers belong to this one advert, so they are attached again after every load. The click
  // handler reads `place` when the click happens, not when the advert was loaded.
  ad->onClicked = {this, [this] { AnalyticsService::RewardClicked(place); }};
  ad->onOpened = {this, [] { Notify(Constant::REWARD_OPEN); }};
  ad->onClosed = {this, &RewardedAdController::OnClosed};
  ad->onFailedToOpen = {this, &RewardedAdController::OnFailedToOpen};
  Notify(Constant::REWARD_LOADED);
}

void RewardedAdController::OnLoadFailed(const std::string& /*error*/) {
  AnalyticsService::RewardFaild(place);
  // The index stops at the last unit: with three units, repeated failures go 0, 1, 2 and then stay
  // at 2.
  adUnitId = std::min(adUnitId + 1, Count(adUnitIdAndroid) - 1);
  CallAfter(reloadAtemp, [this] { LoadAd(); });
}

void RewardedAdController::OnClosed() {
  // This runs inside a callback of the advert that LoadAd is about to discard, and relies on
  // DestroyAd putting off the release.
  LoadAd();
  Notify(Constant::REWARD_CLOSED);
  // The field is emptied before the call, so the callback runs once, and a new one that it sets by
  // asking for another advert is not wiped out.
  std::exchange(rewardedComplete, {})();
  AdManager::Instance()->ResetIntersitialAffterReward();
  AnalyticsService::RewardSuccess(place);
}

void RewardedAdController::OnFailedToOpen(const std::string& error) {
  // Dropped without being run, so an advert that did not open gives no reward and a later closing
  // cannot pay it out.
  rewardedComplete = {};
  LoadAd();
  // Sent on failure as well, so that listeners waiting for the advert to end are not left waiting.
  Notify(Constant::REWARD_CLOSED);
  Log::Error("Rewarded ad failed to open full screen content with error : {}", error);
  AnalyticsService::RewardFaild(place);
}

void InterstitialAdController::ShowAd(const std::string& /*place*/, const Callback<>& success) {
  if (AdManager::Instance()->CanShowInterstitial() && IsReady()) {
    ad->onClosed = success;
    ad->Show({});
  } else {
    success();
  }
}

void InterstitialAdController::OnLoaded() { Notify(Constant::INTER_LOADED); }

void AppOpenAdController::OnWake() { Engine::OnApplicationPause().Add(this, &AppOpenAdController::OnApplicationPause); }

void AppOpenAdController::ShowAd() {
  if (AdManager::Instance()->CanShowAOA() && IsReady()) ad->Show({});
}

void AppOpenAdController::OnLoaded() {
  // The time counts from the arrival of the advert, not from the request for it.
  expireTime = Clock::Now() + kAppOpenTimeout;
  Notify(Constant::AOA_LOADED);
}

void AppOpenAdController::OnApplicationPause(bool paused) {
  // The flag is read and cleared on a return only, because the test of `paused` comes first. It
  // therefore survives the pause and suppresses exactly one offer.
  if (!paused && !std::exchange(ingameAdsShowing, false)) ShowAd();
}

void BannerViewController::ShowAd() {
  if (bannerView) bannerView->Show();
}

void BannerViewController::HideAd() {
  if (!bannerView) return;
  Log::Info("Hiding banner view.");
  bannerView->Hide();
  // The view is destroyed as well as hidden, so ShowAd does nothing until a new one is assigned.
  bannerView.reset();
}

}  // namespace tf
