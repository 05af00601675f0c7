#pragma once

#include <string>
#include <vector>

#include "online/adverts/ad_controllers.h"
#include "online/adverts/ad_mediation.h"
#include "online/adverts/native_ad_handler.h"

namespace tf {

/// The mediation that talks to the advert kit, through one controller for each format.
class AdNetworkMediation : public AdMediation {
 public:
  Ref<RewardedAdController> rewardedAds;
  Ref<InterstitialAdController> interAds;
  Ref<AppOpenAdController> appOpenAds;
  Ref<BannerViewController> bannerAds;
  std::vector<Ref<NativeAdHandler>> totalNatives;
  /// Shows the consent form where one is required.
  bool enableGdpr = true;

  /// Asks for consent and starts the kit, without waiting for the answer.
  void Initialize() override;
  void ManualInitSdk() { InitSdk(); }

  void ShowInterstitial(const std::string& place, Callback<> success) override { interAds->ShowAd(place, success); }
  void ShowAoa() override { appOpenAds->ShowAd(); }
  void ShowBanner() override { bannerAds->ShowAd(); }
  void HideBanner() override { bannerAds->HideAd(); }
  void ShowReward(Callback<void(bool)> success) override;
  void ShowRewardEvent(Callback<> success, const std::string& place) override;
  void ResetIngameAdsShowing() override { appOpenAds->ingameAdsShowing = true; }

  /// The native loader of that slot, or none.
  NativeAdHandler* GetHandle(const std::string& id) const;
  void LoadAllNative();

 private:
  void OnConsentInfoUpdated(const KitError& error);
  void InitSdk();
  void OnKitStarted(const AdvertKit::Status& status);
  Routine IELoadAllNative();

  bool isInitialized = false;

  DESCRIBE(AdNetworkMediation, AdMediation, rewardedAds, interAds, appOpenAds, bannerAds, totalNatives, enableGdpr,
           ManualInitSdk, LoadAllNative)
};

}  // namespace tf
