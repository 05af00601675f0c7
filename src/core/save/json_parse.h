#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/save/hero_team_struct.h"
#include "platform/clock.h"

namespace tf {

/// The JSON text of what the save holds besides numbers and names: dates, lists of item ids and teams.
class JsonParse {
 public:
  static std::string ToJson(DateTime date);
  static std::string ToJson(const std::vector<std::string>& texts);
  static std::string ToJson(const std::vector<HeroTeamStruct>& team);

  /// Text that is empty, malformed or of the wrong shape gives the zero date or an empty list.
  template <class T>
  static T FromJson(std::string_view text);
};

template <>
DateTime JsonParse::FromJson(std::string_view text);
template <>
std::vector<std::string> JsonParse::FromJson(std::string_view text);
template <>
std::vector<HeroTeamStruct> JsonParse::FromJson(std::string_view text);

}  // namespace tf
