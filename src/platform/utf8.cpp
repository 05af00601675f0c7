#include "platform/utf8.h"

#include <bit>

namespace tf {

char32_t TakeLetter(std::string_view& text) {
  // The smallest letter that needs each length: a longer form of a smaller one hides it from checks, as "\xC0\xAF"
  // would be a slash.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t letter = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    letter = letter << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
  return letter < kShortest[length] || surrogate || letter > 0x10FFFF ? kReplacement : letter;
}

std::string_view FirstLetters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeLetter(rest);
  return text.substr(0, text.size() - rest.size());
}

int CountLetters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeLetter(text);
  return count;
}

}  // namespace tf
