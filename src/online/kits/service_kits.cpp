/*
 * Holds the shared set of service kits, local ones by default, and the queue through which they
 * answer.
 */
#include "online/kits/service_kits.h"

#include "engine/scene/global.h"
#include "online/kits/local_advert_kit.h"
#include "online/kits/local_kits.h"

namespace tf {

ServiceKits::ServiceKits()
    : adverts(std::make_unique<LocalAdvertKit>()),
      analytics(std::make_unique<LocalAnalyticsKit>()),
      remoteConfig(std::make_unique<LocalRemoteConfigKit>()),
      signIn(std::make_unique<LocalSignInKit>()) {}

ServiceKits& ServiceKits::Current() { return Global<ServiceKits>(); }

void ServiceKits::Post(std::function<void()> call) { Current().posted.push_back(std::move(call)); }

void ServiceKits::DeliverPosted() {
  // The queue is swapped for an empty one before the loop, so a call may post another without
  // disturbing the iteration; the new one waits for the next delivery.
  for (const auto& call : std::exchange(Current().posted, {})) call();
}

}  // namespace tf
