/*
 * Backs three service kits with local means: reports become lines of JSON in a file, remote values
 * come from the settings, and sign-in makes a player from the device's id. Remote values pass
 * through two maps: Fetch fills `fetched`, Activate copies it to `active`, and the getters read
 * `active` alone. Answers are posted through ServiceKits.
 */
#include "online/kits/local_kits.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/settings.h"
#include "online/kits/service_kits.h"
#include "platform/device.h"
#include "platform/files.h"

namespace tf {

void LocalAnalyticsKit::LogEvent(const std::string& name, const Parameters& parameters) {
  Append("event", name, parameters);
}

void LocalAnalyticsKit::SetUserProperty(const std::string& name, const std::string& value) {
  Append("property", name, {{"value", value}});
}

void LocalAnalyticsKit::Append(const char* kind, const std::string& name, const Parameters& parameters) {
  using Json = nlohmann::ordered_json;
  const DateTime now = Clock::UtcNow();
  // Must run before lastReport is overwritten, since the silence is measured from it. With a
  // timeout of 30 minutes, reports at minutes 0, 20 and 45 share a visit, as the gaps are 20 and
  // 25; one at minute 80 begins another. Without a timeout the first visit goes on.
  if (visitStart.IsZero() || (inactivityTimeout && now - lastReport > *inactivityTimeout)) visitStart = now;
  lastReport = now;

  Json line = {{"time", now.ToIso()}, {"visit", visitStart.ToIso()}, {kind, name}, {"parameters", Json::object()}};
  for (const auto& [key, value] : parameters) {
    line["parameters"][key] = std::visit([](const auto& held) { return Json(held); }, value);
  }

  const std::filesystem::path file = Files::DataDir() / "analytics.jsonl";
  std::error_code error;
  // When the size can't be read, as before the first report, file_size returns the largest value
  // of its type, which passes the comparison; `!error` keeps that from causing a rename. The size
  // is tested before writing, so the last line may carry the file past the limit.
  if (std::filesystem::file_size(file, error) >= kMostBytes && !error) {
    std::filesystem::rename(file, Files::DataDir() / "analytics.old.jsonl", error);
  }
  // The replace handler swaps invalid UTF-8 for a replacement character, where the default one
  // would throw.
  std::ofstream(file, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void LocalRemoteConfigKit::CheckDependencies(Callback<void(DependencyStatus)> done) {
  ServiceKits::Answer(done, DependencyStatus::available);
}

void LocalRemoteConfigKit::Fetch(TimeSpan /*mostCacheAge*/, Callback<void(FetchStatus)> done) {
  const Settings& settings = Settings::Current();
  // A failed fetch leaves the values of the last good one in place.
  if (settings.networkReachable) fetched = settings.remoteValues;
  ServiceKits::Answer(done, settings.networkReachable ? FetchStatus::success : FetchStatus::failure);
}

void LocalRemoteConfigKit::Activate(Callback<> done) {
  active = fetched;
  ServiceKits::Answer(done);
}

std::string LocalRemoteConfigKit::GetText(const std::string& key) const {
  const auto found = active.find(key);
  return found == active.end() ? "" : found->second;
}

bool LocalRemoteConfigKit::GetBool(const std::string& key) const {
  const std::string text = GetText(key);
  return text == "true" || text == "True" || text == "1";
}

void LocalSignInKit::Authenticate(Callback<void(bool)> done) {
  // The user is filled in within the posted call, so User() gives the new state by the time `done`
  // runs, but not straight after Authenticate returns.
  ServiceKits::Post([this, done] {
    user = {.authenticated = true, .id = Device::UniqueId(), .userName = "Player"};
    done(true);
  });
}

void LocalSignInKit::ReportScore(const std::string& /*leaderboard*/, int /*score*/, Callback<void(bool)> done) {
  ServiceKits::Answer(done, false);
}

}  // namespace tf
