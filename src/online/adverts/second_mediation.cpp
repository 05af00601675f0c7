/*
 * Registers the stand-by components, reports rewarded requests without running their callback, and
 * handles the return from a pause.
 */
#include "online/adverts/second_mediation.h"

#include "engine/content/register.h"
#include "engine/engine.h"
#include "online/analytics/analytics_service.h"

namespace tf {

REGISTER(SecondMediation, SecondMediationBanner, SecondMediationInterstitial, SecondMediationOpen,
         SecondMediationReward);

void SecondMediationOpen::OnWake() {
  Engine::OnApplicationPause().Add(this, [this](bool paused) {
    // ShowAd only clears ingameAdsShowing, so each return uses up the mark.
    if (!paused) ShowAd();
  });
}

void SecondMediation::ShowRewardEvent(Callback<> /*success*/, const std::string& place) {
  AnalyticsService::ShowReward(place);
}

}  // namespace tf
