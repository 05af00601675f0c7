#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tf {

/// The advert operations, carried out against one advert network. By default each does nothing.
class AdMediation : public Component {
 public:
  virtual void Initialize() {}
  virtual void ShowInterstitial(const std::string& /*place*/, Callback<> /*success*/) {}
  virtual void ShowAoa() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ShowReward(Callback<void(bool)> success) { rewardSuccess = std::move(success); }
  virtual void ShowRewardEvent(Callback<> /*success*/, const std::string& /*place*/) {}
  virtual Callback<> GetRewardEvent() const { return {}; }
  /// Notes that one of the game's own adverts has just covered the screen.
  virtual void ResetIngameAdsShowing() {}

 protected:
  Callback<void(bool)> rewardSuccess;

  DESCRIBE(AdMediation, Component)
};

}  // namespace tf
