#pragma once

#include <string>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace tf {

/// Rich text (see rich_text.h) that wraps in its element's rectangle and shrinks to fit it.
/// It is laid out again only when something that matters has changed.
class Text : public Graphic {
 public:
  std::string text;
  /// The font size, which is also the height of one line.
  float size = 44;
  Typeface font = Typeface::black;
  Align align = Align::centre;
  bool wrap = true;
  /// The smallest fraction of `size` to which it shrinks.
  float shrink = 0.7F;
  /// Clear for none. Its width follows the font size.
  Color outline = *Color::Parse("ink");  // NOLINT(bugprone-unchecked-optional-access): a named colour
  /// Off for what a player typed, whose tags must print as they are.
  bool rich = true;
  /// Draws a bar after the last letter.
  bool caret = false;

  /// True when it does not fit its rectangle even at its smallest.
  bool Overflows() { return !Arranged().fits; }
  /// Its letters in its present rectangle.
  const TextLayout& Arranged() { return Arrange(shown, Element::BoxOf(Object()).Size(), shrink); }

  Vec2 ContentSize(float width) override;
  void Paint(DrawList& list, const Rect& box, const Affine& toWorld, const Material& look) override;

 private:
  struct Cache {
    std::string text;
    std::tuple<float, Typeface, bool, TextBox> style;
    TextLayout layout;
  };

  const TextLayout& Arrange(Cache& cache, Vec2 room, float minScale) const;
  void PaintLetters(DrawList& list, const Affine& toWorld, const Material& look, bool asOutline) const;

  Cache shown;
  Cache measured;

  DESCRIBE(Text, Graphic, text, size, font, align, wrap, shrink, outline, rich)
};

}  // namespace tf
