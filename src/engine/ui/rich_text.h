#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace tf {

/// One letter of a text, or one inline picture, with what the tags round it ask for.
struct StyledLetter {
  char32_t code = 0;
  float size = 0;
  /// None outside a colour tag.
  std::optional<Color> color;
  /// The name of the inline picture; empty for a letter.
  std::string sprite;
};

/// Reads `<color=#RRGGBB[AA]>`, `<color=yellow>`, `<size=40>`, `<size=120%>` (of `size`) and `<sprite name=star>`.
/// An unclosed tag runs to the end; an unknown or malformed one, or a size beyond 1000, prints as it is.
std::vector<StyledLetter> ParseRichText(std::string_view text, float size);

/// The same without tags, for what a player typed.
std::vector<StyledLetter> ParsePlainText(std::string_view text, float size);

}  // namespace tf
