/*
 * Decodes arbitrary bytes as a saved number and as JSON of three types, and checks that a second
 * round trip changes nothing.
 */
#include "core/save/encoding_data.h"
#include "core/save/json_parse.h"
#include "fuzz.h"

namespace tf {
namespace {

template <class T>
void ReadAndSaveAgain(std::string_view input) {
  // The first save is compared with the second, not with the input, which may be malformed or
  // spaced differently.
  const std::string saved = JsonParse::ToJson(JsonParse::FromJson<T>(input));
  Require(JsonParse::ToJson(JsonParse::FromJson<T>(saved)) == saved, "what was read can be saved and read again");
}

}  // namespace

void Fuzz(std::string_view input) {
  if (const auto number = EncodingData::Decode(input)) {
    Require(std::isfinite(*number), "a saved number is finite");
    Require(EncodingData::Decode(EncodingData::Encode(*number)) == number, "a number survives saving");
  }
  ReadAndSaveAgain<DateTime>(input);
  ReadAndSaveAgain<std::vector<std::string>>(input);
  ReadAndSaveAgain<std::vector<HeroTeamStruct>>(input);
}

}  // namespace tf
