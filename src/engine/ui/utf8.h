#pragma once

#include <string>
#include <string_view>

namespace tf {

/// Removes the first letter from a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);

/// The text cut to at most `count` letters.
std::string_view FirstLetters(std::string_view text, int count);

int CountLetters(std::string_view text);

}  // namespace tf
