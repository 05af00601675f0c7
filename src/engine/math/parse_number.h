#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tf {

/// None unless the whole text is a decimal number that fits.
template <std::integral Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number = 0;
  const char* last = text.data() + text.size();
  // from_chars stops at `last`, so the view needs no terminator.
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
  const auto [end, error] = std::from_chars(text.data(), last, number);
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace tf
