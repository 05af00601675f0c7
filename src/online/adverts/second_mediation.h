#pragma once

#include <string>

#include "online/adverts/ad_mediation.h"

namespace tf {

/// The stand-by's controllers. They hold what a second advert network will need, and call no kit.
class SecondMediationBanner : public Component {
 public:
  float reloadAttemp = 10;

  DESCRIBE(SecondMediationBanner, Component, reloadAttemp)
};

class SecondMediationInterstitial : public Component {
 public:
  std::string adUnitIdAndroid;

  DESCRIBE(SecondMediationInterstitial, Component, adUnitIdAndroid)
};

class SecondMediationReward : public Component {
 public:
  std::string adUnitIdAndroid;
  Callback<> rewardedComplete;

  DESCRIBE(SecondMediationReward, Component, adUnitIdAndroid)
};

class SecondMediationOpen : public Component {
 public:
  float redloadAttemp = 15;
  bool ingameAdsShowing = false;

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
  void ShowAoa() override { appOpenAds->ingameAdsShowing = false; }
  void ResetIngameAdsShowing() override { appOpenAds->ingameAdsShowing = true; }

  DESCRIBE(SecondMediation, AdMediation, rewardedAds, appOpenAds)
};

}  // namespace tf
