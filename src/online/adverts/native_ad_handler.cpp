/*
 * Runs the load cycle of one native slot. LoadAd, LoadAdThen and Reload all pass through
 * LoadAdNotice, which raises isLoading, and OnLoadResult lowers it before it passes the result on.
 * A failure schedules a Reload, while a click drops the advert and asks for the next. The outcome
 * in onSuccess stays set between loads until LoadAdThen replaces it.
 */
#include "online/adverts/native_ad_handler.h"

#include "engine/content/register.h"
#include "engine/settings.h"
#include "online/adverts/native_ad_views.h"
#include "online/analytics/analytics_service.h"
#include "online/kits/service_kits.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr float kReloadSeconds = 10;
constexpr float kSecondsBetweenLoads = 1;
constexpr double kMillionths = 1'000'000;

// The value counts millionths of the currency unit: 2500000 in USD is logged as 2.5/USD.
void LogPaid(int64_t value, const std::string& currency) {
  Log::Info("Native Paid: {}/{}", static_cast<double>(value) / kMillionths, currency);
}

}  // namespace

REGISTER(NativeAdHandler);

NativeAdHandler* NativeAdHandler::Find(const List& loaders, const std::string& id) {
  // Empty entries are skipped, and the first loader wins if two share an id.
  const auto found = std::ranges::find_if(loaders, [&id](const auto& loader) { return loader && loader->adsID == id; });
  return found == loaders.end() ? nullptr : found->Get();
}

// The list is taken by value, so the routine keeps its own copy across the waits and the caller's
// list may change meanwhile.
Routine NativeAdHandler::IELoadInTurn(List loaders) {
  for (const Ref<NativeAdHandler>& loader : loaders) {
    // The empty outcome replaces the former one on an idle loader. NativeAdsManager::LoadFirstAds
    // needs this: if its first item kept its outcome, each later result would start another batch.
    if (loader) loader->LoadAdThen({});
    co_await Seconds(kSecondsBetweenLoads);
  }
}

void NativeAdHandler::LoadAd() {
  // Repeats the test in LoadAdNotice so that analytics hears only of calls that start a load.
  if (isLoading) return;
  LoadAdNotice();
  ServiceKits::Post(AnalyticsService::NativeApiCall);
}

void NativeAdHandler::LoadAdNotice() {
  if (std::exchange(isLoading, true)) return;
  // Raised with isLoading already set, so a listener that asks for a load here does not start a
  // second one.
  onNativeLoading();
  AdvertKit& kit = *ServiceKits::Current().adverts;
  kit.LoadNative(testMode ? kit.NativeTestUnitId() : Settings::Current().AdvertUnit(android_adUnitId),
                 {this, &NativeAdHandler::OnLoadResult});
}

void NativeAdHandler::LoadAdThen(Callback<void(bool)> outcome) {
  if (isLoading) return;
  onSuccess = std::move(outcome);
  LoadAdNotice();
}

void NativeAdHandler::Reload() {
  if (Settings::Current().networkReachable) LoadAdNotice();
}

void NativeAdHandler::DestroyAd() {
  if (!nativeAd) return;
  // The advert lives on until the posted task has run, and must not call this loader in that time.
  nativeAd->onPaid = {};
  nativeAd->onClicked = {};
  // Released later, since this may be one of its own callbacks.
  ServiceKits::Post([released = std::move(nativeAd)] {});
}

bool NativeAdHandler::RegisterObject(NativeAdView& view) {
  if (!nativeAd) return false;
  if (!view.RegisterClickAreas(*nativeAd)) Log::Info("error registering icon: {}", adsID);
  view.Fill(*nativeAd);
  return true;
}

void NativeAdHandler::OnLoadResult(std::shared_ptr<NativeAd> loaded, const KitError& error) {
  // Cleared before anyone hears of the result, so that a listener may start the next load.
  isLoading = false;
  if (loaded) {
    OnLoaded(std::move(loaded));
  } else {
    OnFailed(error.value_or(""));
  }
}

void NativeAdHandler::OnLoaded(std::shared_ptr<NativeAd> loaded) {
  Log::Info("HandleNativeAdLoaded ...!");
  nativeAd = loaded;
  nativeAd->onPaid = {this, LogPaid};
  nativeAd->onClicked = {this, &NativeAdHandler::OnClicked};
  AnalyticsService::NativeApiSuccess(adsID);
  onSuccess(true);
  Log::Info("AdLoad Success: {}", adsID);
  // Uses the parameter rather than nativeAd, which the outcome above may have emptied through
  // DestroyAd.
  onNativeLoaded(*loaded);
}

void NativeAdHandler::OnFailed(const std::string& message) {
  Log::Error("AdLoad Failed: {} cause {}", adsID, message);
  // A retry that fails schedules the next one, so tries go on at ten-second pauses. A retry that
  // finds no network starts no load and so ends the chain.
  if (!hasReloaded) CallAfter(kReloadSeconds, [this] { Reload(); });
  AnalyticsService::NativeFailed(adsID);
  onSuccess(false);
}

void NativeAdHandler::OnClicked() {
  Log::Info("HandleAdClicked ...!");
  DestroyAd();
  Reload();
}

}  // namespace tf
