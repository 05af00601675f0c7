/*
 * Fills numbered placeholders such as {0} or {1:0.00} in a text. FormatList walks the text,
 * FillPlaceholder picks the argument and ToText writes it, shaping a number by its pattern through
 * ParsePattern and ApplyPattern. Bad input is no error: a placeholder that can't be read stays in
 * the text, and a number with an unreadable pattern is written plainly.
 */
#include "engine/ui/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tf {
namespace {

constexpr size_t kGroupSize = 3;
constexpr size_t kLongestPadding = 32;

struct NumberPattern {
  size_t wholeDigits = 0;
  size_t decimals = 0;
  bool grouped = false;
};

std::optional<size_t> ParseCount(std::string_view text) {
  size_t count = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  // The whole text must be digits, so neither -1 nor 1a gives a count.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return count;
}

std::optional<NumberPattern> ParsePattern(std::string_view text) {
  if (text.starts_with('D')) {
    const auto digits = ParseCount(text.substr(1));
    if (!digits || *digits > kLongestPadding) return std::nullopt;
    return NumberPattern{.wholeDigits = *digits};
  }
  if (text.empty() || text.find_first_not_of("0,.") != std::string_view::npos) return std::nullopt;
  const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
  const std::string_view whole = text.substr(0, text.find('.'));
  // The pattern 0,000.00 gives four whole digits, two decimals and grouping.
  return NumberPattern{zeros(whole), zeros(text.substr(whole.size())), whole.find(',') != std::string_view::npos};
}

// Adds one to a run of decimal digits.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  // Reached only when every digit was 9: 99 has become 00 and turns into 100.
  digits.insert(0, 1, '1');
}

// Works on the decimal text, so that 1.15 rounds up as it reads and not down as it is stored.
std::string ApplyPattern(std::string_view number, const NumberPattern& pattern) {
  const bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  const size_t point = std::min(number.find('.'), number.size());
  std::string fraction(number.substr(std::min(point + 1, number.size())));
  // Keeps one digit more than is shown, to round by: 1.15 with one decimal gives the digits 11 and
  // a last 5, so 12, which is written 1.2.
  fraction.resize(pattern.decimals + 1, '0');

  std::string digits = std::string(number.substr(0, point)) + fraction.substr(0, pattern.decimals);
  if (fraction.back() >= '5') Increment(digits);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;

  std::string text = fmt::format("{:0>{}}", digits, pattern.wholeDigits + pattern.decimals);
  // Separators go in from the right, so the places still to come don't move: 1234567 is cut at 4,
  // then at 1.
  size_t wholeEnd = text.size() - pattern.decimals;
  if (pattern.decimals > 0) text.insert(wholeEnd, 1, '.');
  while (pattern.grouped && wholeEnd > kGroupSize) text.insert(wholeEnd -= kGroupSize, 1, ',');
  // A number that rounds to zero loses its sign: -0.04 with one decimal is 0.0.
  return negative && !zero ? "-" + text : text;
}

std::string ShortestText(float number) {
  std::array<char, 64> buffer;
  // Fixed form, because ApplyPattern understands no exponent.
  return {buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr};
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
  const size_t colon = inside.find(':');
  const auto index = ParseCount(inside.substr(0, colon));
  if (!index || *index >= args.size()) return std::nullopt;
  return args[*index].ToText(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

}  // namespace

std::string FormatArg::ToText(std::string_view pattern) const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const auto* real = std::get_if<float>(&value);
  const std::string plain = real ? ShortestText(*real) : std::to_string(std::get<int64_t>(value));
  const auto parsed = ParsePattern(pattern);
  // Infinity and NaN have no digits to shape, so they skip the pattern.
  return parsed && (!real || std::isfinite(*real)) ? ApplyPattern(plain, *parsed) : plain;
}

std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
  std::string result;
  while (!text.empty()) {
    if (text.starts_with("{{") || text.starts_with("}}")) {
      result += text.front();
      text.remove_prefix(2);
      continue;
    }
    const size_t close = text.starts_with('{') ? text.find('}') : std::string_view::npos;
    const auto filled =
        close == std::string_view::npos ? std::nullopt : FillPlaceholder(text.substr(1, close - 1), args);
    // A brace that opens no valid placeholder is copied alone and the scan goes on behind it, so
    // {x {0} with the argument 7 gives {x 7.
    result += filled ? std::string_view(*filled) : text.substr(0, 1);
    text.remove_prefix(filled ? close + 1 : 1);
  }
  return result;
}

}  // namespace tf
