/*
 * Parses arbitrary markup into styled letters and lays them out in a small box, checking that
 * sizes and positions stay finite.
 */
#include "engine/ui/rich_text.h"

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"
#include "fuzz.h"

void tf::Fuzz(std::string_view input) {
  constexpr float kSize = 44;
  const std::vector<StyledLetter> letters = ParseRichText(input, kSize);
  // The same input parsed as plain text sets the upper bound for the letter count.
  Require(letters.size() <= ParsePlainText(input, kSize).size(), "tags add no letters");
  for (const StyledLetter& letter : letters)
    Require(std::isfinite(letter.size) && letter.size > 0, "a letter has a size");

  const TextLayout layout = LayOutText(letters, FontOf(Typeface::black), {.size = {400, 200}, .minScale = 0.7F});
  for (const PlacedLetter& letter : layout.letters) {
    Require(std::isfinite(letter.pen.x) && std::isfinite(letter.pen.y), "a letter has a place");
  }
}
