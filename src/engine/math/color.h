#pragma once

#include <optional>
#include <string_view>

namespace tf {

/// Straight (not premultiplied) RGBA from 0 to 1; opaque white unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// "#RRGGBB", "#RRGGBBAA", a plain colour name such as "red", or a palette name such as "ink".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace tf
