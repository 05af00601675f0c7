#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "online/kits/advert_kit.h"
#include "platform/clock.h"

namespace tf {

/// Loads and holds one advert of a full-screen format.
class FullScreenAdController : public Component {
 public:
  /// The unit for a second platform. This build never reads it.
  std::string adUnitIdIOS;

  /// Forgets the advert at once and releases it later, since this may be one of its own callbacks.
  void DestroyAd();
  void LogResponseInfo() const;

 protected:
  explicit FullScreenAdController(AdFormat format) : format(format) {}

  /// `unit` is a name in the settings' `advertUnits`.
  void Load(const std::string& unit);
  bool IsReady() const { return ad && ad->CanShow(); }
  virtual void OnLoaded() = 0;
  virtual void OnLoadFailed(const std::string& error);

  std::shared_ptr<FullScreenAd> ad;

 private:
  void OnLoadResult(std::shared_ptr<FullScreenAd> loaded, const KitError& error);

  AdFormat format;

  DESCRIBE(FullScreenAdController, Component, adUnitIdIOS)
};

/// Keeps a rewarded advert ready. After a load error it moves down its waterfall of units, and never back up.
class RewardedAdController : public FullScreenAdController {
 public:
  RewardedAdController() : FullScreenAdController(AdFormat::rewarded) {}

  std::vector<std::string> adUnitIdAndroid;
  /// Game seconds before a failed load is tried again.
  float reloadAtemp = 10;

  void LoadAd();
  /// `success` runs when the advert closes, watched to the end or not.
  void ShowRewardEvent(Callback<> success, const std::string& place);
  /// `success` hears true when the reward is earned, false when no advert is ready.
  void ShowAd(const Callback<void(bool)>& success);

 private:
  void OnLoaded() override;
  void OnLoadFailed(const std::string& error) override;
  void OnClosed();
  void OnFailedToOpen(const std::string& error);

  int adUnitId = 0;
  std::string place;
  Callback<> rewardedComplete;

  DESCRIBE(RewardedAdController, FullScreenAdController, adUnitIdAndroid, reloadAtemp)
};

/// Loads one interstitial at start-up. A failed load is not tried again.
class InterstitialAdController : public FullScreenAdController {
 public:
  InterstitialAdController() : FullScreenAdController(AdFormat::interstitial) {}

  std::string adUnitIdAndroid;

  void LoadAd() { Load(adUnitIdAndroid); }
  /// `success` runs when the advert closes, or at once when none may be shown.
  void ShowAd(const std::string& place, const Callback<>& success);

 private:
  void OnLoaded() override;

  DESCRIBE(InterstitialAdController, FullScreenAdController, adUnitIdAndroid)
};

/// Loads one app-open advert at start-up, and offers it whenever the player comes back to the game.
class AppOpenAdController : public FullScreenAdController {
 public:
  AppOpenAdController() : FullScreenAdController(AdFormat::appOpen) {}

  std::string adUnitIdAndroid;
  /// The next return to the game is one from its own advert.
  bool ingameAdsShowing = false;
  DateTime expireTime;

  void LoadAd() { Load(adUnitIdAndroid); }
  void ShowAd();

 private:
  void OnWake() override;
  void OnLoaded() override;
  void OnApplicationPause(bool paused);

  DESCRIBE(AppOpenAdController, FullScreenAdController, adUnitIdAndroid)
};

/// Shows and removes a banner, if it is given one.
class BannerViewController : public Component {
 public:
  std::string adUnitIdAndroid;
  std::string adUnitIdIOS;
  std::unique_ptr<BannerView> bannerView;

  void ShowAd();
  void HideAd();

  DESCRIBE(BannerViewController, Component, adUnitIdAndroid, adUnitIdIOS)
};

}  // namespace tf
