/*
 * Formats arbitrary text, once as the pattern itself and once with its braces doubled, and checks
 * the output against the input.
 */
#include <cstring>

#include "engine/ui/format.h"
#include "fuzz.h"

void tf::Fuzz(std::string_view input) {
  // The first bytes are also the numbers to print.
  int64_t whole = 0;
  float real = 0;
  // Shorter input leaves both numbers zero, so nothing is read past its end.
  if (input.size() >= sizeof whole) {
    std::memcpy(&whole, input.data(), sizeof whole);
    std::memcpy(&real, input.data(), sizeof real);
  }
  const std::string text = Format(input, whole, real, "{0}", -9.995F);
  if (input.find_first_of("{}") == std::string_view::npos) Require(text == input, "plain text stays as it is");

  std::string escaped;
  // For example, a{0} becomes a{{0}}, which must print as a{0}, not as the number.
  for (const char letter : input) escaped.append(letter == '{' || letter == '}' ? 2 : 1, letter);
  Require(Format(escaped, whole) == input, "doubled braces are single braces");
}
