/*
 * Turns colour text into four floats. Parse tries the name table first and the two hex forms after
 * it, and both ways end in Unpack, which reads one 32-bit number with red in the top byte and
 * alpha in the lowest.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace tf {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
    {"white", 0xffffffff},  {"black", 0x000000ff},   {"clear", 0x00000000},  {"red", 0xff0000ff},
    {"green", 0x008000ff},  {"blue", 0x0000ffff},    {"yellow", 0xffff00ff}, {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"grey", 0x808080ff},    {"ink", 0x1b1f33ff},    {"night", 0x272e50ff},
    {"slate", 0x3a4470ff},  {"paper", 0xfff7e6ff},   {"sky", 0x5cc8ffff},    {"ocean", 0x2678ddff},
    {"lime", 0x8fe35aff},   {"leaf", 0x3fa535ff},    {"gold", 0xffd95aff},   {"amber", 0xf59a1fff},
    {"danger", 0xff4a5cff}, {"magenta", 0xff4fb0ff}, {"violet", 0x7a35c9ff}, {"cyan", 0x7df3ffff},
    {"steel", 0x8996b0ff},  {"meadow", 0x7fa86aff},
};

Color Unpack(uint32_t rgba) {
  const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, rgba] : kNamed) {
    // The match is exact, so "Red" is not found here and, having no '#', gives none.
    if (name == text) return Unpack(rgba);
  }
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Stopping early means a character that is no hex digit: "#12345g" ends at the g and gives none.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // Six digits carry no alpha, so they move up a byte and get 0xff: "#ff0000" becomes 0xff0000ff,
  // opaque red.
  return Unpack(hasAlpha ? value : (value << 8) | 0xff);
}

}  // namespace tf
