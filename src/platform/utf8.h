#pragma once

#include <string>
#include <string_view>

namespace tf {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first letter from a text that is not empty. A malformed byte, or a sequence that is not the shortest
/// form of a letter, reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);

/// The text cut to at most `count` letters.
std::string_view FirstLetters(std::string_view text, int count);

int CountLetters(std::string_view text);

}  // namespace tf
