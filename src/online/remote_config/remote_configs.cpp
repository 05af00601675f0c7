/*
 * Brings remote values into the advert settings at start-up. The work is a chain of callbacks:
 * OnInitialize asks for the dependencies, a good answer starts the fetch, a successful fetch is
 * activated, and ApplyValues reads the values, passes them to the advert policy and announces
 * them. A failure ends the chain with a log line, and the event is not sent.
 */
#include "online/remote_config/remote_configs.h"

#include "core/events/named_event_dispatcher.h"
#include "core/util/enum_names.h"
#include "engine/content/register.h"
#include "engine/math/parse_number.h"
#include "engine/remote_values.h"
#include "online/kits/service_kits.h"
#include "platform/store.h"

namespace tf {
namespace {

constexpr TimeSpan kVisitTimeout = TimeSpan::FromMinutes(30);
constexpr const char* kFirstLaunchDate = "FirstLaunchDate";

RemoteConfigKit& Kit() { return *ServiceKits::Current().remoteConfig; }

std::string ReadText(const RemoteValue& value) { return Kit().GetText(std::string(value.key)); }

bool ReadBool(const RemoteValue& value) { return Kit().GetBool(std::string(value.key)); }

// The text is parsed as an int whatever Number is, then cast. `number` is written only on success,
// so after a failure it keeps its earlier value.
template <class Number>
bool ReadWholeNumber(const RemoteValue& value, Number& number) {
  const std::string text = ReadText(value);
  const std::optional<int> read = ParseNumber<int>(text);
  if (!read) {
    Log::Error("The remote value {} is '{}', which is no whole number.", value.key, text);
    return false;
  }
  number = static_cast<Number>(*read);
  return true;
}

void SetupDay() {
  Store& store = Store::Current();
  // The date is written once. Later launches return here, which keeps the first date and leaves
  // the day count alone.
  if (store.HasKey(kFirstLaunchDate)) return;
  store.SetString(kFirstLaunchDate, Clock::Now().ToIsoDate());
  store.SetInt("DayCount", 1);
}

}  // namespace

REGISTER(RemoteConfigs);

void RemoteConfigs::OnInitialize() {
  // Kits post their answers instead of calling back at once, so SetupDay has run before
  // OnDependenciesChecked is called.
  Kit().CheckDependencies({this, &RemoteConfigs::OnDependenciesChecked});
  SetupDay();
}

// A cache age of zero asks for fresh values instead of ones kept from an earlier fetch.
void RemoteConfigs::FetchDataAsync() { Kit().Fetch(TimeSpan{}, {this, &RemoteConfigs::FetchComplete}); }

int RemoteConfigs::GetDaysSinceFirstLaunch() {
  const auto firstLaunch = DateTime::ParseIso(Store::Current().GetString(kFirstLaunchDate));
  // A stored date that can't be parsed counts as 0 days, the same as the day of the first launch.
  return firstLaunch ? (Clock::Now() - *firstLaunch).days() : 0;
}

void RemoteConfigs::OnDependenciesChecked(DependencyStatus status) {
  if (status != DependencyStatus::available) {
    Log::Error("Could not resolve all of the service kit's dependencies: {}", EnumName(status));
    return;
  }
  ServiceKits::Current().analytics->SetInactivityTimeout(kVisitTimeout);
  FetchDataAsync();
}

void RemoteConfigs::FetchComplete(FetchStatus status) {
  if (status == FetchStatus::pending) {
    Log::Error("RemoteConfigs Retrieval hasn't finished.");
  } else if (status != FetchStatus::success) {
    // Most often the player is offline, which is theirs to choose: a line for developers, nothing to warn about.
    Log::Info("FetchComplete was unsuccessful\nLastFetchStatus: {}", EnumName(status));
  } else {
    // Fetched values can't be read until they are activated, so reading them waits for this
    // callback.
    Kit().Activate({this, &RemoteConfigs::ApplyValues});
  }
}

void RemoteConfigs::ApplyValues() {
  // A bad number stops the reading. What was read before it stays in `config`, but neither the
  // advert policy nor the event's listeners are told.
  if (!ReadWholeNumber(remote::kInterstitialInterval, config.interstitialInterval)) return;
  if (!ReadWholeNumber(remote::kFirstInterstitialOffset, config.interstitialShowFirstOffset)) return;
  config.shouldShowAds = ReadBool(remote::kAdsEnabled);
  latestVersion = ReadText(remote::kLatestVersion);
  config.interstitialEnabled = ReadBool(remote::kInterstitialEnabled);
  config.aoaEnabled = ReadBool(remote::kAoaEnabled);
  config.rewardEnabled = ReadBool(remote::kRewardEnabled);
  config.bannerlEnabled = ReadBool(remote::kBannerEnabled);
  if (!ReadWholeNumber(remote::kLevelShowAds, config.levelShowAds)) return;

  // The policy gets its settings before the event goes out, so listeners that consult it find the
  // new ones. Without a policy the event is still sent.
  if (AdManager* policy = AdManager::Instance()) policy->SetConfig(config);
  NamedEventDispatcher<EventData>::DispatchEvent("REMOTE_FEATCHED");
}

}  // namespace tf
