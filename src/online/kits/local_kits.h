#pragma once

#include <map>
#include <optional>
#include <string>

#include "online/kits/analytics_kit.h"
#include "online/kits/remote_config_kit.h"
#include "online/kits/sign_in_kit.h"

namespace tf {

/// Appends a line of JSON a report to analytics.jsonl in the data folder. A full file becomes analytics.old.jsonl.
class LocalAnalyticsKit : public AnalyticsKit {
 public:
  static constexpr size_t kMostBytes = size_t{512} * 1024;

  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetInactivityTimeout(TimeSpan timeout) override { inactivityTimeout = timeout; }

 private:
  void Append(const char* kind, const std::string& name, const Parameters& parameters);

  std::optional<TimeSpan> inactivityTimeout;
  DateTime lastReport;
  DateTime visitStart;
};

/// Serves the settings' `remoteValues`. A fetch fails while the settings call the network unreachable.
class LocalRemoteConfigKit : public RemoteConfigKit {
 public:
  void CheckDependencies(Callback<void(DependencyStatus)> done) override;
  void Fetch(TimeSpan mostCacheAge, Callback<void(FetchStatus)> done) override;
  void Activate(Callback<> done) override;
  std::string GetText(const std::string& key) const override;
  bool GetBool(const std::string& key) const override;

 private:
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
};

/// Signs in a local user whose id lasts as long as the data folder. It has no leaderboards.
class LocalSignInKit : public SignInKit {
 public:
  void Authenticate(Callback<void(bool)> done) override;
  LocalUser User() const override { return user; }
  void ReportScore(const std::string& leaderboard, int score, Callback<void(bool)> done) override;
  void ShowLeaderboards() override {}

 private:
  LocalUser user;
};

}  // namespace tf
