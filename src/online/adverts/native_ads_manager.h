#pragma once

#include <string>

#include "online/adverts/native_ad_handler.h"
#include "online/singleton.h"

namespace tf {

/// A registry of native loaders that loads them in a staggered batch.
class NativeAdsManager : public Singleton<NativeAdsManager> {
 public:
  NativeAdHandler::List nativeItems;
  /// A batch loads one of these, by chance.
  NativeAdHandler::List nativeHideLongLoaders;

  NativeAdHandler* GetHandle(const std::string& id) const;
  /// Loads the first item, and then the batch whatever came of it.
  void LoadFirstAds();
  void LoadAllAds() { Run(IELoadAll()); }

 private:
  Routine IELoadAll();

  Ref<NativeAdHandler> longNative;

  DESCRIBE(NativeAdsManager, Component, nativeItems, nativeHideLongLoaders, LoadFirstAds, LoadAllAds)
};

}  // namespace tf
