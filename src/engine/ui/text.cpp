/*
 * Draws a string as glyphs, inline icons and an optional caret. Arrange parses and lays out the
 * string into the cache it is handed: `shown` for the rectangle being drawn, `measured` for size
 * queries, so neither evicts the other. Paint refreshes `shown` first, because PaintLetters and
 * the caret read `shown.layout` directly.
 */
#include "engine/ui/text.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"

namespace tf {
namespace {

// In font sizes.
constexpr float kOutlineWidth = 0.11F;
constexpr float kCaretWidth = 0.08F;
constexpr float kMiddleOfCapitals = 0.355F;

constexpr float kUnbounded = 1e6F;

void PaintInlineSprite(DrawList& list, const PlacedLetter& letter, const Affine& toWorld, Material look) {
  const Sprite sprite = Sprite::Named("ui/icons/" + letter.sprite);
  const Vec2 centre = letter.pen + Vec2(kInlineSpriteSize / 2, kMiddleOfCapitals) * letter.size;
  // An icon keeps its own colours and takes only the opacity of the text.
  look.tint = kWhite.WithAlpha(look.tint.a);
  list.DrawStretched(sprite, FittedInto(Rect::Around(centre, Vec2(kInlineSpriteSize * letter.size)), sprite.size()),
                     toWorld, look);
}

}  // namespace

REGISTER(Text);

// The reference points into `cache`, so the next Arrange on the same cache may change what it
// shows.
const TextLayout& Text::Arrange(Cache& cache, Vec2 room, float minScale) const {
  const TextBox box{room, FractionOf(align), wrap, minScale};
  const std::tuple style(size, font, rich, box);
  // A property that affects the layout has to be part of `style`, or changing it would leave the
  // old layout in place. The outline and the caret affect only the drawing.
  if (cache.text != text || cache.style != style) {
    cache = {text, style, LayOutText(rich ? ParseRichText(text, size) : ParsePlainText(text, size), FontOf(font), box)};
  }
  return cache.layout;
}

Vec2 Text::ContentSize(float width) { return Arrange(measured, {width > 0 ? width : kUnbounded, kUnbounded}, 1).size; }

void Text::Paint(DrawList& list, const Rect& box, const Affine& toWorld, const Material& look) {
  Arrange(shown, box.Size(), shrink);
  const Affine fromCorner = toWorld * Affine::From(box.min);
  // The outlines of all letters go down first, so that none covers the face of its neighbour.
  if (outline.a > 0) PaintLetters(list, fromCorner, look, true);
  PaintLetters(list, fromCorner, look, false);
  if (caret) {
    // `end` lies on the baseline, so the caret is raised to the middle of the capitals: 0.355 * 44
    // = 15.6 units at size 44. For empty text `end` is already the aligned point of the box.
    const Vec2 centre = shown.layout.end + Vec2(kOutlineWidth, text.empty() ? 0 : kMiddleOfCapitals) * size;
    list.DrawStretched(Sprite::White(), Rect::Around(centre, Vec2(kCaretWidth, 1) * size), fromCorner, look);
  }
}

void Text::PaintLetters(DrawList& list, const Affine& toWorld, const Material& look, bool asOutline) const {
  const float pixelsPerUnit = Length(toWorld.y) * list.pixelsPerUnit();
  for (const PlacedLetter& letter : shown.layout.letters) {
    if (!letter.sprite.empty()) {
      if (!asOutline) PaintInlineSprite(list, letter, toWorld, look);
      continue;
    }
    const auto& glyph =
        Global<GlyphAtlas>().Find(font, letter.code, letter.size * pixelsPerUnit, asOutline ? kOutlineWidth : 0);
    if (!glyph.texture) continue;
    Material ink = look;
    // A letter without a colour of its own keeps the tint of `look`. Otherwise the opacities
    // multiply: 0.5 in a look of 0.5 gives 0.25.
    if (const auto own = asOutline ? outline : letter.color) ink.tint = own->WithAlpha(own->a * look.tint.a);
    const Rect where{letter.pen + glyph.bounds.min * letter.size, letter.pen + glyph.bounds.max * letter.size};
    list.DrawTexture(*glyph.texture, glyph.pixels, where, toWorld, ink);
  }
}

}  // namespace tf
