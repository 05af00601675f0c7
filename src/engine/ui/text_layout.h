#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/rich_text.h"

namespace tf {

class Font;

/// An inline picture is fitted into a square of this many font sizes.
constexpr float kInlineSpriteSize = 1.15F;

struct TextBox {
  Vec2 size;
  /// From (0, 0), bottom left, to (1, 1).
  Vec2 align;
  bool wrap = true;
  /// How far the text may shrink to fit.
  float minScale = 1;

  bool operator==(const TextBox&) const = default;
};

struct PlacedLetter : StyledLetter {
  /// On the baseline, from the box's bottom left corner.
  Vec2 pen;
};

struct TextLayout {
  /// Without spaces and line breaks.
  std::vector<PlacedLetter> letters;
  Vec2 size;
  /// The pen after the last letter.
  Vec2 end;
  float scale = 1;
  /// False when, shrunk as far as allowed, the text is still larger than the box or a word had to be split.
  bool fits = true;
};

TextLayout LayOutText(const std::vector<StyledLetter>& letters, Font& font, const TextBox& box);

}  // namespace tf
