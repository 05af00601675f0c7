/*
 * Turns the lists and dates of a save into JSON text and back. Each ToJson ends in Write, and each
 * FromJson starts with Parse and checks the type before it converts, so damaged text gives an
 * empty result instead of an exception.
 */
#include "core/save/json_parse.h"

#include <nlohmann/json.hpp>

#include "core/util/enum_names.h"
#include "engine/math/numbers.h"

namespace tf {
namespace {

using Json = nlohmann::json;

// Bad text gives a discarded value, which is neither string nor array and so fails the callers'
// checks.
Json Parse(std::string_view text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

// Writes one line. Invalid UTF-8 is replaced, where the default handler would throw.
std::string Write(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// An empty list passes; a single item of another type rejects the whole list.
bool IsListOf(const Json& json, Json::value_t type) {
  return json.is_array() &&
         std::all_of(json.begin(), json.end(), [&](const Json& item) { return item.type() == type; });
}

int NumberAt(const Json& object, const char* key) {
  const auto member = object.find(key);
  return member != object.end() && member->is_number() ? ToInt(member->get<float>()) : 0;
}

}  // namespace

std::string JsonParse::ToJson(DateTime date) { return Write(date.ToIso()); }

std::string JsonParse::ToJson(const std::vector<std::string>& texts) { return Write(texts); }

std::string JsonParse::ToJson(const std::vector<HeroTeamStruct>& team) {
  // Starting from an array makes an empty team "[]" rather than "null".
  Json list = Json::array();
  for (const HeroTeamStruct& member : team) {
    list.push_back({{"heroID", static_cast<int>(member.heroID)}, {"slot", member.slot}});
  }
  return Write(list);
}

template <>
DateTime JsonParse::FromJson(std::string_view text) {
  const Json json = Parse(text);
  return json.is_string() ? DateTime::ParseIso(json.get<std::string>()).value_or(DateTime{}) : DateTime{};
}

template <>
std::vector<std::string> JsonParse::FromJson(std::string_view text) {
  const Json json = Parse(text);
  if (!IsListOf(json, Json::value_t::string)) return {};
  return json.get<std::vector<std::string>>();
}

template <>
std::vector<HeroTeamStruct> JsonParse::FromJson(std::string_view text) {
  const Json json = Parse(text);
  std::vector<HeroTeamStruct> team;
  if (!IsListOf(json, Json::value_t::object)) return team;
  for (const Json& member : json) {
    // A member without these fields stays in the list, as HeroID::none in slot 0.
    team.push_back({EnumFromNumber(NumberAt(member, "heroID"), HeroID::none), NumberAt(member, "slot")});
  }
  return team;
}

}  // namespace tf
