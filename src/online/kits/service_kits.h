#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "online/kits/advert_kit.h"
#include "online/kits/analytics_kit.h"
#include "online/kits/remote_config_kit.h"
#include "online/kits/sign_in_kit.h"

namespace tf {

/// The outside services. They are the local ones, which need no network, unless replaced before the first scene loads.
/// A kit never answers inside the call that asks: it posts its answer.
class ServiceKits {
 public:
  ServiceKits();

  static ServiceKits& Current();

  /// Runs at the start of the next frame.
  static void Post(std::function<void()> call);
  template <class Signature, class... Values>
  static void Answer(Callback<Signature> done, Values... values) {
    Post([done, values...] { done(values...); });
  }
  static void DeliverPosted();

  std::unique_ptr<AdvertKit> adverts;
  std::unique_ptr<AnalyticsKit> analytics;
  std::unique_ptr<RemoteConfigKit> remoteConfig;
  std::unique_ptr<SignInKit> signIn;

 private:
  std::vector<std::function<void()>> posted;
};

}  // namespace tf
