#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/adverts/native_ad_handler.h"

namespace tf {

/// Shows the native adverts of one slot. What an advert lacks is left as it was.
class NativeAdView : public Component {
 public:
  /// The slot. With no such loader the view stays empty.
  std::string ids;
  Optional<Ref<SceneObject>> content;
  Optional<Ref<Image>> img;
  Optional<Ref<Image>> adChoiseIcon;
  Optional<Ref<Text>> headline;
  Optional<Ref<Text>> description;
  Optional<Ref<Text>> ctaText;
  Optional<Ref<Text>> adText;

  /// False when the kit refuses one.
  virtual bool RegisterClickAreas(NativeAd& ad) = 0;
  virtual void Fill(const NativeAd& ad);

 protected:
  /// Finds its loader, once.
  void Register();

  Ref<NativeAdHandler> handle;

  DESCRIBE(NativeAdView, Component, ids, content, img, adChoiseIcon, headline, description, ctaText, adText)
};

/// A view that is tapped on its main picture, or else on its icon. It asks for a new advert when it is destroyed.
class NativeAdsItem : public NativeAdView {
 public:
  bool useImage = false;
  Optional<Ref<Image>> image_large;

  bool RegisterClickAreas(NativeAd& ad) override;
  void Fill(const NativeAd& ad) override;

 private:
  void OnEnable() override;
  void OnDestroy() override;

  DESCRIBE(NativeAdsItem, NativeAdView, useImage, image_large)
};

/// A view with click areas of its own. It hides itself until the store has the key "SpawnObjectManagerGuide".
class NativeAdsBanner : public NativeAdView {
 public:
  Ref<SceneObject> clickObject;
  Optional<Ref<SceneObject>> clickThough;

  bool RegisterClickAreas(NativeAd& ad) override;
  void CheckShow() { Object().SetActive(true); }

 private:
  void OnEnable() override;

  DESCRIBE(NativeAdsBanner, NativeAdView, clickObject, clickThough, CheckShow)
};

/// Counts down on a filling circle before it shows the close control, each time it is enabled. In game time.
class CircleDelay : public Component {
 public:
  int timeDelay = 4;
  Ref<Text> timeText;
  Ref<Image> circleImg;
  Ref<SceneObject> closeObject;

 private:
  void OnEnable() override;
  Routine IECountDown();

  DESCRIBE(CircleDelay, Component, timeDelay, timeText, circleImg, closeObject)
};

}  // namespace tf
