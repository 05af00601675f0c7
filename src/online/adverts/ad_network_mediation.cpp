/*
 * Starts the advert kit, loads the first adverts once it has started, and forwards requests to the
 * controllers. The consent update and the kit start are both requested in Initialize, and neither
 * answer waits for the other. Native loaders stand apart: OnKitStarted does not load them,
 * LoadAllNative does.
 */
#include "online/adverts/ad_network_mediation.h"

#include "engine/content/register.h"
#include "online/adverts/ad_manager.h"
#include "online/analytics/analytics_service.h"
#include "online/kits/service_kits.h"

namespace tf {
namespace {

void LogIfError(const KitError& error) {
  if (error) Log::Error("{}", *error);
}

}  // namespace

REGISTER(AdNetworkMediation);

void AdNetworkMediation::Initialize() {
  ServiceKits::Current().adverts->UpdateConsent({this, &AdNetworkMediation::OnConsentInfoUpdated});
  InitSdk();
}

void AdNetworkMediation::OnConsentInfoUpdated(const KitError& error) {
  LogIfError(error);
  // A failed update skips the form but does not hold back the kit, whose start has already been
  // requested.
  if (!error && enableGdpr) ServiceKits::Current().adverts->ShowConsentFormIfRequired({this, LogIfError});
}

void AdNetworkMediation::InitSdk() {
  if (!isInitialized) ServiceKits::Current().adverts->Start({this, &AdNetworkMediation::OnKitStarted});
}

void AdNetworkMediation::OnKitStarted(const AdvertKit::Status& status) {
  // Without a status nothing is loaded and isInitialized stays false, so ManualInitSdk can ask
  // again.
  if (!status) return;
  for (const AdvertKit::Adapter& adapter : *status) {
    Log::Info("Adapter {} is {}", adapter.name, adapter.ready ? "Ready" : "NotReady");
    Log::Info("Adapter: {}{}", adapter.name, adapter.ready ? " is initialized." : " not ready.");
  }
  isInitialized = true;
  if (AdManager::Instance()->config.shouldShowAds) {
    interAds->LoadAd();
    appOpenAds->LoadAd();
  }
  // Outside the shouldShowAds test, so rewarded adverts are loaded even when the other formats are
  // not.
  rewardedAds->LoadAd();
  Log::Info("The advert kit has started.");
}

void AdNetworkMediation::ShowReward(Callback<void(bool)> success) {
  // Passed as a copy, not moved, because the next line needs the same callback.
  AdMediation::ShowReward(success);
  rewardedAds->ShowAd(success);
}

void AdNetworkMediation::ShowRewardEvent(Callback<> success, const std::string& place) {
  rewardedAds->ShowRewardEvent(std::move(success), place);
  AnalyticsService::ShowReward(place);
}

NativeAdHandler* AdNetworkMediation::GetHandle(const std::string& id) const {
  return NativeAdHandler::Find(totalNatives, id);
}

void AdNetworkMediation::LoadAllNative() { Run(IELoadAllNative()); }

Routine AdNetworkMediation::IELoadAllNative() {
  co_await Seconds(NativeAdHandler::kBatchDelay);
  co_await NativeAdHandler::IELoadInTurn(totalNatives);
}

}  // namespace tf
