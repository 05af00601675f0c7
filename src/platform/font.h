#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tf {

/// The coverage of one glyph, a byte a pixel with the top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen, on the baseline, to the top left corner; y is up.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

/// A typeface. Its measures are fractions of the font size, so a text breaks the same way in any window.
class Font {
 public:
  /// Ends the program when the file is not a font.
  explicit Font(const std::filesystem::path& file);
  /// Why the file cannot be opened as a font; nothing when it can.
  static std::optional<std::string> FaultIn(const std::filesystem::path& file);
  ~Font();

  bool Has(char32_t letter);
  float Advance(char32_t letter);
  float Kerning(char32_t left, char32_t right);

  /// The glyph at a font size in pixels, grown by `outline` pixels on every side.
  GlyphBitmap Rasterise(char32_t letter, int size, int outline);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces;
  std::map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace tf
