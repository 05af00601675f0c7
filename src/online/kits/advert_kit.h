#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "platform/bitmap.h"

namespace tf {

class SceneObject;

/// The kit's message, or none for success.
using KitError = std::optional<std::string>;

enum class AdFormat { rewarded, interstitial, appOpen };

/// A loaded advert that covers the screen. It can be shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show(Callback<> onRewardEarned) = 0;
  virtual std::string ResponseInfo() const = 0;

  Callback<> onOpened;
  Callback<> onClicked;
  Callback<> onClosed;
  Callback<void(const std::string&)> onFailedToOpen;
};

/// A strip of advert at the edge of the screen.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// Texts and pictures for the game to draw in its own screens. Any of them may be empty.
class NativeAd {
 public:
  virtual ~NativeAd() = default;

  /// Makes a tap on the object open the advert. False when the kit refuses it.
  virtual bool RegisterIcon(SceneObject& object) = 0;
  virtual bool RegisterCallToAction(SceneObject& object) = 0;

  std::string headline;
  std::string body;
  std::string callToAction;
  std::string advertiser;
  std::vector<Bitmap> images;
  std::optional<Bitmap> icon;
  std::optional<Bitmap> adChoices;

  Callback<> onClicked;
  /// In millionths of the currency.
  Callback<void(int64_t value, const std::string& currency)> onPaid;
};

/// An advert network with its consent module. All its events come on the main thread.
class AdvertKit {
 public:
  struct Adapter {
    std::string name;
    bool ready = false;
  };
  using Status = std::optional<std::vector<Adapter>>;
  template <class Ad>
  using OnLoaded = Callback<void(std::shared_ptr<Ad>, const KitError&)>;

  virtual ~AdvertKit() = default;

  virtual void UpdateConsent(Callback<void(const KitError&)> done) = 0;
  virtual void ShowConsentFormIfRequired(Callback<void(const KitError&)> done) = 0;
  virtual void Start(Callback<void(const Status&)> done) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, OnLoaded<FullScreenAd> done) = 0;
  virtual void LoadNative(const std::string& unitId, OnLoaded<NativeAd> done) = 0;
  /// The unit that always serves a sample.
  virtual std::string NativeTestUnitId() const = 0;
};

}  // namespace tf
