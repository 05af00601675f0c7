/*
 * Loads the native loaders in order. LoadFirstAds gives the first item an outcome that starts the
 * batch, and the batch puts one randomly picked long loader ahead of the items.
 */
#include "online/adverts/native_ads_manager.h"

#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {

REGISTER(NativeAdsManager);

NativeAdHandler* NativeAdsManager::GetHandle(const std::string& id) const {
  return longNative && longNative->adsID == id ? longNative.Get() : NativeAdHandler::Find(nativeItems, id);
}

void NativeAdsManager::LoadFirstAds() {
  if (!nativeItems.empty()) nativeItems.front()->LoadAdThen({this, [this](bool) { LoadAllAds(); }});
}

Routine NativeAdsManager::IELoadAll() {
  co_await Seconds(NativeAdHandler::kBatchDelay);
  // A copy, so that the long loader inserted below never joins nativeItems.
  NativeAdHandler::List batch = nativeItems;
  if (!nativeHideLongLoaders.empty()) {
    // Kept in the member so that GetHandle can find the picked loader by its id.
    longNative = CosmeticRandom::Pick(nativeHideLongLoaders);
    batch.insert(batch.begin(), longNative);
  }
  co_await NativeAdHandler::IELoadInTurn(std::move(batch));
}

}  // namespace tf
