#pragma once

#include <string>

#include "online/adverts/ad_mediation.h"

namespace tf {

// The stand-by's controllers hold what a second advert network will need, and call no kit.

/// Has no banner to show or hide.
class SecondMediationBanner : public Component {
 public:
  float reloadAttemp = 10;

  void ShowAd() {}
  void HideAd() {}

  DESCRIBE(SecondMediationBanner, Component, reloadAttemp)
};

/// Base of the controllers that know their unit, and load nothing for it.
class SecondMediationUnit : public Component {
 public:
  std::string adUnitIdAndroid;

  const std::string& adUnitId() const { return adUnitIdAndroid; }
  void LoadAd() {}

  DESCRIBE(SecondMediationUnit, Component, adUnitIdAndroid)
};

/// Shows no interstitial, and never calls back.
class SecondMediationInterstitial : public SecondMediationUnit {
 public:
  void ShowAd(const std::string& /*place*/, const Callback<>& /*success*/) {}

  DESCRIBE(SecondMediationInterstitial, SecondMediationUnit)
};

/// Shows no rewarded advert, and never pays.
class SecondMediationReward : public SecondMediationUnit {
 public:
  Callback<> rewardedComplete;

  void ShowAd(const Callback<void(bool)>& /*success*/) {}
  void ShowRewardEvent(const Callback<>& /*success*/, const std::string& /*place*/) {}

  DESCRIBE(SecondMediationReward, SecondMediationUnit)
};

/// Only keeps track of whether the next return to the game is one from its own advert.
class SecondMediationOpen : public Component {
 public:
  float redloadAttemp = 15;
  bool ingameAdsShowing = false;

  void LoadAd() {}
  void ShowAd() { ingameAdsShowing = false; }
  void ResetIngameAdsShowing() { ingameAdsShowing = true; }

 private:
  void OnWake() override;

  DESCRIBE(SecondMediationOpen, Component, redloadAttemp)
};

/// A stand-by mediation: it shows nothing and never pays.
class SecondMediation : public AdMediation {
 public:
  Ref<SecondMediationReward> rewardedAds;
  Ref<SecondMediationOpen> appOpenAds;

  void ShowRewardEvent(Callback<> success, const std::string& place) override;
  Callback<> GetRewardEvent() const override { return rewardedAds->rewardedComplete; }
  void ShowAoa() override { appOpenAds->ShowAd(); }
  void ResetIngameAdsShowing() override { appOpenAds->ResetIngameAdsShowing(); }

  DESCRIBE(SecondMediation, AdMediation, rewardedAds, appOpenAds)
};

}  // namespace tf
