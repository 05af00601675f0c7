/*
 * Reads a leaderboard row's values whatever type they are held in, and posts new values only where
 * they beat the stored row. The number and time readers parse what GetText returns, so a value
 * that came back as text still compares by its real type. The decision to post is made in the
 * callback given to GetData, so it waits for that answer.
 */
#include "online/leaderboards/general_leaderboard.h"

#include "core/save/game_datas.h"
#include "engine/math/parse_number.h"
#include "online/sign_in/service_manager.h"

namespace tf {

GeneralLeaderboardProfile GeneralLeaderboardProfile::GetUser() {
  return {ServiceManager::GetUser().id, GameDatas::playerName(), ServiceManager::IsSignInService()};
}

std::string GeneralLeaderboardData::GetText(const std::string& key) const {
  const auto found = values.find(key);
  if (found == values.end()) return {};
  if (const auto* number = std::get_if<int64_t>(&found->second)) return std::to_string(*number);
  if (const auto* time = std::get_if<TimeSpan>(&found->second)) return time->ToString();
  return std::get<std::string>(found->second);
}

int64_t GeneralLeaderboardData::GetNumber(const std::string& key) const {
  return ParseNumber<int64_t>(GetText(key)).value_or(0);
}

TimeSpan GeneralLeaderboardData::GetTime(const std::string& key) const {
  return TimeSpan::Parse(GetText(key)).value_or(TimeSpan());
}

// The new value's type picks the comparison. A new 120 beats a stored "95" as a number, though as
// text "120" sorts below "95". An equal value does not beat the stored one.
bool GeneralLeaderboardData::IsBeatenBy(const std::string& key, const Value& value) const {
  if (const auto* number = std::get_if<int64_t>(&value)) return *number > GetNumber(key);
  if (const auto* time = std::get_if<TimeSpan>(&value)) return *time > GetTime(key);
  return std::get<std::string>(value) > GetText(key);
}

void GeneralLeaderboardAPI::PostValues(const std::string& leaderboardName, const std::string& valueToSort,
                                       const Row::Values& values) {
  // Captures copies, because the answer may come after the caller's arguments are gone. With a
  // stored row, `values` must contain `valueToSort`, or `at` throws; without one the values are
  // posted uncompared.
  const auto postIfBetter = [=](const std::optional<Row>& stored) {
    if (!stored || stored->IsBeatenBy(valueToSort, values.at(valueToSort))) PostNewValues(leaderboardName, values);
  };
  GetData(leaderboardName, {kNoOwner, postIfBetter});
}

void GeneralLeaderboardAPI::PostScore(const std::string& leaderboardName, int64_t score) {
  PostValues(leaderboardName, "score", {{"score", score}});
}

}  // namespace tf
