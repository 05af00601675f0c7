#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/format.h"
#include "platform/clock.h"

namespace tf {

/// The colours of stat values in descriptions. They are dark, for use on paper.
namespace TextColor {
inline constexpr std::string_view hpColor = "00C525";
inline constexpr std::string_view damageColor = "ff1805";
inline constexpr std::string_view timeColor = "ff22dd";
inline constexpr std::string_view rangeColor = "f07200";
inline constexpr std::string_view percentageColor = "9a000e";
inline constexpr std::string_view speedColor = "0093FF";
inline constexpr std::string_view countColor = "15878e";
/// For a figure on a dark panel.
inline constexpr std::string_view highlight = "FFEB04FF";
}  // namespace TextColor

/// Tags that put a picture into a line of text.
namespace TextIcon {
inline constexpr std::string_view gem = "<sprite name=gem_icon>";
inline constexpr std::string_view ancientCoin = "<sprite name=ancient_coin_icon>";
inline constexpr std::string_view star = "<sprite name=star>";
inline constexpr std::string_view gold = "<sprite name=gold_icon>";
inline constexpr std::string_view person = "<sprite name=person_icon>";
inline constexpr std::string_view up = "<sprite name=up_icon>";
}  // namespace TextIcon

/// "Caption: value", with the caption of that language key.
std::string Captioned(std::string_view key, const FormatArg& value);

namespace GameExtension {

/// At most seven significant digits and no trailing zeros, which hides the noise of float arithmetic.
std::string NumberText(float value);

/// `text` in a colour tag. `colorCode` is RRGGBB or RRGGBBAA.
std::string ToColor(const FormatArg& text, std::string_view colorCode);
std::string ToColor(const FormatArg& text, Color color);
/// A float is written as by NumberText.
template <std::same_as<float> Float>
std::string ToColor(Float value, std::string_view colorCode) {
  return ToColor(NumberText(value), colorCode);
}

std::string ToSize(const FormatArg& text, float size);

/// 999, 1.0k, 2.5m, 1.2b. Negative numbers are never shortened.
std::string ConvertToShortNumber(int value);
std::string ConvertToShortNumber(float value);

/// `value` cut toward zero after `decimals` places.
float Round(float value, int decimals);

/// "02:03:04", or "1. 02:03:04" with days.
std::string Display(TimeSpan span);
/// "02:03:04", or "1 D, 02:03:04" with days.
std::string GetDisplay(TimeSpan span);

/// Capitalises the first ASCII letter of the text and the first one after each space or full stop.
std::string SentenceCase(std::string text);

}  // namespace GameExtension
}  // namespace tf
