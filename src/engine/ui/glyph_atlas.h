#pragma once

#include <boost/describe.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace tf {

class Font;

/// Roboto Black for titles, numbers and buttons; Roboto Bold for sentences.
BOOST_DEFINE_ENUM_CLASS(Typeface, black, bold)

Font& FontOf(Typeface typeface);
/// Logs an error for each font file that is missing or cannot be read.
void CheckFonts();

/// Letters drawn so far, kept in textures at a resolution that suits their size on the screen.
class GlyphAtlas {
 public:
  struct Glyph {
    /// Null for a letter without ink.
    Texture* texture = nullptr;
    Rect pixels;
    /// From the pen, in font sizes.
    Rect bounds;
  };

  /// The letter as it should look `screenSize` pixels large, grown by `outline` font sizes.
  const Glyph& Find(Typeface typeface, char32_t letter, float screenSize, float outline);

 private:
  struct Key {
    Typeface typeface;
    char32_t letter;
    int size;
    int outline;

    auto operator<=>(const Key&) const = default;
  };

  Glyph Add(const Key& key);
  void MakeRoom(int width, int height);

  std::map<Key, Glyph> glyphs;
  std::vector<std::unique_ptr<Texture>> pages;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

}  // namespace tf
