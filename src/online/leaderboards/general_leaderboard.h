#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/callback.h"
#include "platform/clock.h"

namespace tf {

namespace GeneralLeaderboardName {
inline const std::string endLess = "Endless";
}

/// The keys of the endless board's values.
namespace EndlessValue {
inline const std::string killed = "killed";
inline const std::string timePlayed = "timePlayed";
}  // namespace EndlessValue

/// Whose row it is.
struct GeneralLeaderboardProfile {
  /// The local player.
  static GeneralLeaderboardProfile GetUser();

  std::string id;
  std::string playerName;
  bool loggin = false;
};

/// One player's row. A server may hand any value back as text.
struct GeneralLeaderboardData {
  using Value = std::variant<int64_t, TimeSpan, std::string>;
  using Values = std::map<std::string, Value>;

  /// A value that is missing or of no use as that type is empty or 0.
  std::string GetText(const std::string& key) const;
  int64_t GetNumber(const std::string& key) const;
  TimeSpan GetTime(const std::string& key) const;
  /// Whether `value` is higher than the one under `key`, read as the same type.
  bool IsBeatenBy(const std::string& key, const Value& value) const;

  Values values;
  GeneralLeaderboardProfile profile;
};

/// Named tables with a row for each player. There is no server: nothing is sent and nothing answered.
class GeneralLeaderboardAPI {
 public:
  using Row = GeneralLeaderboardData;

  static constexpr std::string_view root = "GeneralLeaderboard/";

  static void GetDatas(const std::string& /*leaderboardName*/, const std::string& /*valueToSort*/,
                       const Callback<void(const std::vector<Row>&)>&) {}
  /// The player's own row.
  static void GetData(const std::string& /*leaderboardName*/, const Callback<void(const std::optional<Row>&)>&) {}

  /// Replaces the player's row, unless that is at least as high under `valueToSort`.
  static void PostValues(const std::string& leaderboardName, const std::string& valueToSort, const Row::Values& values);
  static void PostScore(const std::string& leaderboardName, int64_t score);

 private:
  static void PostNewValues(const std::string& /*leaderboardName*/, const Row::Values&) {}
};

}  // namespace tf
