#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "online/kits/advert_kit.h"

namespace tf {

class NativeAdView;

/// Loads one native advert at a time for the views of its slot, and loads again after a failure or a click.
class NativeAdHandler : public Component {
 public:
  using List = std::vector<Ref<NativeAdHandler>>;

  /// Game seconds before a batch of loads begins.
  static constexpr float kBatchDelay = 0.5F;

  /// The slot that views ask for.
  std::string adsID;
  std::string android_adUnitId;
  /// The unit for a second platform. This build never reads it.
  std::string ios_adUnitId;
  /// Loads the kit's sample in its place.
  bool testMode = false;
  /// Failures are not retried.
  bool hasReloaded = false;
  Event<> onNativeLoading;
  Event<NativeAd&> onNativeLoaded;

  static NativeAdHandler* Find(const List& loaders, const std::string& id);
  /// Starts one load a second.
  static Routine IELoadInTurn(List loaders);

  /// Each of these does nothing while a load is under way. Only this one reports to analytics.
  void LoadAd();
  void LoadAdNotice();
  /// `outcome` also hears of the retries and reloads that follow.
  void LoadAdThen(Callback<void(bool)> outcome);
  /// Only while the network is reachable.
  void Reload();
  void DestroyAd();

  /// Gives the view's click areas to the advert and fills the view. False when no advert is held.
  bool RegisterObject(NativeAdView& view);

 private:
  void OnLoadResult(std::shared_ptr<NativeAd> loaded, const KitError& error);
  void OnLoaded(std::shared_ptr<NativeAd> loaded);
  void OnFailed(const std::string& message);
  void OnClicked();

  std::shared_ptr<NativeAd> nativeAd;
  bool isLoading = false;
  Callback<void(bool)> onSuccess;

  DESCRIBE(NativeAdHandler, Component, adsID, android_adUnitId, ios_adUnitId, testMode, hasReloaded, LoadAd,
           LoadAdNotice, Reload)
};

}  // namespace tf
