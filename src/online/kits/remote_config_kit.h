#pragma once

#include <boost/describe.hpp>

#include <string>

#include "engine/scene/callback.h"
#include "platform/clock.h"

namespace tf {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, available, unavailable)
BOOST_DEFINE_ENUM_CLASS(FetchStatus, success, failure, pending)

/// Values that a publisher changes without a new release. Fetched values are readable once activated.
class RemoteConfigKit {
 public:
  virtual ~RemoteConfigKit() = default;

  virtual void CheckDependencies(Callback<void(DependencyStatus)> done) = 0;
  virtual void Fetch(TimeSpan mostCacheAge, Callback<void(FetchStatus)> done) = 0;
  virtual void Activate(Callback<> done) = 0;
  /// Empty for a missing key.
  virtual std::string GetText(const std::string& key) const = 0;
  /// False for a missing key.
  virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace tf
