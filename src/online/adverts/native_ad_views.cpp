/*
 * Puts the native advert of a slot on screen and delays a close control. Register finds the loader
 * through AdManager's primary mediation, listens for later loads and asks for the advert already
 * held. The loader then calls back into the view, first RegisterClickAreas and then Fill, so a
 * refused click area is logged but the view is still filled.
 */
#include "online/adverts/native_ad_views.h"

#include "core/util/to_sprite.h"
#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "online/adverts/ad_manager.h"
#include "platform/store.h"

namespace tf {
namespace {

constexpr int kLargestPicture = 200;

/// Each view gets a sprite of its own, so the advert's pictures are never changed.
Sprite Rescaled(const Bitmap& picture) {
  // An empty picture gives an empty sprite, and a height of zero must not reach the division
  // below.
  if (picture.width == 0 || picture.height == 0) return {};
  if (picture.width <= kLargestPicture && picture.height <= kLargestPicture) return GameExtension::ToSprite(picture);
  // Sets the height to 200 and keeps the proportions: 400 by 800 becomes 100 by 200. For 1 by 1000
  // the integer division gives 0, which max raises to 1.
  const int width = std::max(1, kLargestPicture * picture.width / picture.height);
  return GameExtension::ToSprite(picture.Resized(width, kLargestPicture));
}

void ShowIfAny(Text* label, const std::string& text) {
  if (label && !text.empty()) label->text = text;
}

}  // namespace

REGISTER(NativeAdsItem, NativeAdsBanner, CircleDelay);

void NativeAdView::Fill(const NativeAd& ad) {
  if (content) content->SetActive(true);
  ShowIfAny(headline, ad.headline);
  ShowIfAny(description, ad.body);
  ShowIfAny(ctaText, ad.callToAction);
  ShowIfAny(adText, ad.advertiser);
  // Cleared when the advert has none, unlike the texts, so the mark of an earlier advert does not
  // stay.
  if (adChoiseIcon) adChoiseIcon->sprite = ad.adChoices ? Rescaled(*ad.adChoices) : Sprite();
  if (img && ad.icon) {
    img->sprite = GameExtension::ToSprite(*ad.icon);
  } else if (img && !ad.images.empty()) {
    img->sprite = Rescaled(ad.images.front());
  }
}

void NativeAdView::Register() {
  // Keeps a view that is enabled again from adding a second listener. While no loader has been
  // found, a later call searches again.
  if (handle) return;
  if (const AdManager* policy = AdManager::Instance()) handle = policy->primaryMediation->GetHandle(ids);
  if (!handle) return;
  handle->onNativeLoaded.Add(this, [this](NativeAd&) { handle->RegisterObject(*this); });
  // The loader may have finished before this view began to listen. Without this call the view
  // would wait for the next load.
  handle->RegisterObject(*this);
}

bool NativeAdsItem::RegisterClickAreas(NativeAd& ad) {
  // With useImage set but no image_large there is no fallback to the icon, and the result is
  // false.
  const Image* area = useImage ? image_large : img;
  return area && ad.RegisterIcon(area->Object());
}

void NativeAdsItem::Fill(const NativeAd& ad) {
  NativeAdView::Fill(ad);
  if (useImage && image_large && !ad.images.empty()) image_large->sprite = Rescaled(ad.images.front());
}

void NativeAdsItem::OnEnable() {
  if (content) content->SetActive(false);
  Register();
}

void NativeAdsItem::OnDestroy() {
  if (handle) handle->Reload();
}

bool NativeAdsBanner::RegisterClickAreas(NativeAd& ad) {
  // Called on its own line so that clickThough is still offered to the kit when the icon is
  // refused.
  const bool iconAccepted = ad.RegisterIcon(*clickObject);
  return (!clickThough || ad.RegisterCallToAction(*clickThough)) && iconAccepted;
}

void NativeAdsBanner::OnEnable() {
  if (!Store::Current().HasKey("SpawnObjectManagerGuide")) Object().SetActive(false);
  Register();
}

void CircleDelay::OnEnable() {
  closeObject->SetActive(false);
  circleImg->Object().SetActive(true);
  Run(Tween(static_cast<float>(timeDelay), Ease::linear, [this](float share) { circleImg->fillAmount = share; }));
  Run(IECountDown());
}

Routine CircleDelay::IECountDown() {
  // A delay of 4 writes 4, 3, 2, 1 and 0 with a second between them, so the close control appears
  // with the 0, after four seconds. A delay of 0 shows it without waiting.
  for (int currentTime = timeDelay;; --currentTime) {
    timeText->text = std::to_string(currentTime);
    if (currentTime <= 0) break;
    co_await Seconds(1);
  }
  closeObject->SetActive(true);
  circleImg->Object().SetActive(false);
}

}  // namespace tf
