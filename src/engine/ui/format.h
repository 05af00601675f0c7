#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tf {

/// One value for a placeholder: a whole number, a float or a text.
class FormatArg {
 public:
  FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArg(std::floating_point auto number) : value(static_cast<float>(number)) {}
  FormatArg(std::string text) : value(std::move(text)) {}
  FormatArg(std::string_view text) : value(std::string(text)) {}
  FormatArg(const char* text) : value(std::string(text)) {}

  /// The value under a number pattern. `D2` and `00` pad with zeros, `0,0` groups thousands and `0.0` fixes the
  /// decimals, rounding halves away from zero. With no pattern, or one it does not know, a float has its shortest form.
  std::string ToText(std::string_view pattern = {}) const;

 private:
  std::variant<int64_t, float, std::string> value;
};

/// Fills `{0}` and `{1:pattern}` from `args`, and turns `{{` and `}}` into single braces. The text may come from a
/// translator, so anything else, a placeholder without a value included, stays as it is.
std::string FormatList(std::string_view text, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(text, list);
}

}  // namespace tf
