#include "online/remote_config/remote_configs.h"

#include "core/events/named_event_dispatcher.h"
#include "core/util/enum_names.h"
#include "engine/content/register.h"
#include "engine/math/parse_number.h"
#include "online/kits/service_kits.h"
#include "platform/store.h"

namespace tf {
namespace {

constexpr TimeSpan kVisitTimeout = TimeSpan::FromMinutes(30);
constexpr const char* kFirstLaunchDate = "FirstLaunchDate";

RemoteConfigKit& Kit() { return *ServiceKits::Current().remoteConfig; }

template <class Number>
bool ReadWholeNumber(const std::string& key, Number& number) {
  const std::string text = Kit().GetText(key);
  const std::optional<int> value = ParseNumber<int>(text);
  if (!value) {
    Log::Error("The remote value {} is '{}', which is no whole number.", key, text);
    return false;
  }
  number = static_cast<Number>(*value);
  return true;
}

void SetupDay() {
  Store& store = Store::Current();
  if (store.HasKey(kFirstLaunchDate)) return;
  store.SetString(kFirstLaunchDate, Clock::Now().ToIsoDate());
  store.SetInt("DayCount", 1);
}

}  // namespace

REGISTER(RemoteConfigs);

void RemoteConfigs::OnInitialize() {
  Kit().CheckDependencies({this, &RemoteConfigs::OnDependenciesChecked});
  SetupDay();
}

void RemoteConfigs::FetchDataAsync() { Kit().Fetch(TimeSpan{}, {this, &RemoteConfigs::FetchComplete}); }

int RemoteConfigs::GetDaysSinceFirstLaunch() {
  const auto firstLaunch = DateTime::ParseIso(Store::Current().GetString(kFirstLaunchDate));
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
    Kit().Activate({this, &RemoteConfigs::ApplyValues});
  }
}

void RemoteConfigs::ApplyValues() {
  if (!ReadWholeNumber("show_interstitial_ads_interval", config.interstitialInterval)) return;
  if (!ReadWholeNumber("m_firstInterstitialOffset", config.interstitialShowFirstOffset)) return;
  config.shouldShowAds = Kit().GetBool("in_game_ads_enabled");
  latestVersion = Kit().GetText("latest_version");
  config.interstitialEnabled = Kit().GetBool("in_game_interstitia_enabled");
  config.aoaEnabled = Kit().GetBool("in_game_aoa_enabled");
  config.rewardEnabled = Kit().GetBool("in_game_reward_enabled");
  config.bannerlEnabled = Kit().GetBool("in_game_banner_enabled");
  if (!ReadWholeNumber("in_game_level_show_ads", config.levelShowAds)) return;

  if (AdManager* policy = AdManager::Instance()) policy->SetConfig(config);
  NamedEventDispatcher<EventData>::DispatchEvent("REMOTE_FEATCHED");
}

}  // namespace tf
