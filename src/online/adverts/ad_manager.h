#pragma once

#include <string>

#include "core/scenes/loading_manager.h"
#include "online/adverts/ad_network_mediation.h"
#include "online/singleton.h"

namespace tf {

/// The one way to ask for an advert: `AdManager::Instance()->ShowRewardEvent({this, &Board::Pay}, "chest_shop")`.
/// It decides from the remote switches and the network whether a request reaches the mediation, and outlives scenes.
class AdManager : public Singleton<AdManager>, public IBannerOwner {
 public:
  /// The switches of the remote configuration.
  struct Config {
    bool shouldShowAds = true;
    float interstitialInterval = 45;
    float interstitialShowFirstOffset = 15;
    bool interstitialEnabled = false;
    bool aoaEnabled = false;
    bool rewardEnabled = false;
    bool bannerlEnabled = false;
    int levelShowAds = 0;

    DESCRIBE_FIELDS(Config, shouldShowAds, interstitialInterval, interstitialShowFirstOffset, interstitialEnabled,
                    aoaEnabled, rewardEnabled, bannerlEnabled, levelShowAds)
  };

  Ref<AdMediation> adController;
  Ref<AdNetworkMediation> primaryMediation;
  /// Content's values hold until SetConfig.
  Config config;

  /// Also starts the mediation.
  void SetConfig(const Config& remote);
  bool Isset() const { return isset; }

  /// `success` runs once, when the advert closes. A refused request shows a toast and never calls back.
  void ShowRewardEvent(Callback<> success, const std::string& place);
  /// Shows no advert: `success` runs at once.
  void ShowInterstitialDefault(const std::string& /*place*/, const Callback<>& success) { success(); }
  bool CanShowInterstitial() const { return false; }
  bool CanShowAOA() const { return false; }
  void ShowAOA();
  void HideBanner() override { adController->HideBanner(); }
  void ResetIntersitialAffterReward() { adController->ResetIngameAdsShowing(); }

 private:
  void OnInitialize() override;

  bool isset = false;

  DESCRIBE(AdManager, Component, adController, primaryMediation, config)
};

}  // namespace tf
