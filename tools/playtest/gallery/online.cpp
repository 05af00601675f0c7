/*
 * Photographs a rewarded advert while it waits and once it can be closed, three times over, and
 * what appears without a network.
 */
#include "engine/settings.h"
#include "online/adverts/ad_manager.h"
#include "playtest/scenario.h"

namespace tf {

SCENARIO("online/advert") {
  game.Start();
  for (const char* label : {"first", "second", "third"}) {
    AdManager::Instance()->ShowRewardEvent({}, "gallery");
    game.StepSeconds(1.2F);
    game.Shoot(std::string(label) + "-waiting");
    game.StepSeconds(2.4F);
    game.Shoot(label);
    game.Tap("advert_card/Close");
    game.Step(3);
  }
}

SCENARIO("online/offline") {
  game.Start();
  // Cut off before the request, so that the advert meets no network.
  Settings::Current().networkReachable = false;
  AdManager::Instance()->ShowRewardEvent({}, "gallery");
  game.StepSeconds(0.5F);
  game.Shoot();
}

}  // namespace tf
