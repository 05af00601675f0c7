#pragma once

#include "online/kits/advert_kit.h"

namespace tf {

/// Needs no network and no consent. Every unit loads: a full-screen advert is an AdvertCard, a native one a tip's text.
class LocalAdvertKit : public AdvertKit {
 public:
  void UpdateConsent(Callback<void(const KitError&)> done) override;
  void ShowConsentFormIfRequired(Callback<void(const KitError&)> done) override;
  void Start(Callback<void(const Status&)> done) override;
  void Load(AdFormat format, const std::string& unitId, OnLoaded<FullScreenAd> done) override;
  void LoadNative(const std::string& unitId, OnLoaded<NativeAd> done) override;
  std::string NativeTestUnitId() const override { return "local/native_test"; }
};

}  // namespace tf
