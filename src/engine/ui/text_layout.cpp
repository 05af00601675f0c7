/*
 * Breaks styled letters into lines and places them in a box. LineBreaker measures the advances
 * once, at full size, so Break can be repeated cheaply for other widths. LayOutText tries smaller
 * and smaller scales until the lines fit or the minimum is reached, and only then turns the lines
 * into pen positions.
 */
#include "engine/ui/text_layout.h"

#include "platform/font.h"

namespace tf {
namespace {

// In font sizes. A line is one size high with its capitals in the middle.
constexpr float kBaseline = 0.145F;
constexpr float kLineGap = 0.18F;

constexpr float kShrinkStep = 0.04F;
constexpr float kTolerance = 0.5F;

// Covers the letters from `begin` up to but not including `end`. The width leaves out trailing
// blanks, and the height is that of the tallest letter.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  float height = 0;
};

bool IsBlank(const StyledLetter& letter) { return letter.code == ' ' || letter.code == '\n'; }

/// Breaks letters into lines. All its measures are those of the text before it shrinks.
class LineBreaker {
 public:
  // Keeps a reference to `letters`, which must outlive the breaker. `advances` gets one entry for
  // each letter, so both share their indices.
  LineBreaker(const std::vector<StyledLetter>& letters, Font& font) : letters(letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const StyledLetter& letter = letters[i];
      float advance = letter.sprite.empty() ? font.Advance(letter.code) : kInlineSpriteSize;
      // Kerning with the next letter is folded into this advance, so the width of a line is a
      // plain sum.
      if (letter.code != 0 && i + 1 < letters.size()) advance += font.Kerning(letter.code, letters[i + 1].code);
      advances.push_back(letter.code == '\n' ? 0 : advance * letter.size);
    }
  }

  void Break(float maxWidth) {
    lines.clear();
    splitWord = false;
    size = {};
    for (std::size_t begin = 0; begin < letters.size(); begin = lines.back().end) {
      lines.push_back(Measure(begin, EndOfLine(begin, maxWidth)));
      size.x = std::max(size.x, lines.back().width);
      // Each line after the first adds a gap above it: two lines of size 44 take 44 + 44 * 1.18 =
      // 95.92.
      size.y += lines.back().height * (lines.size() > 1 ? 1 + kLineGap : 1);
    }
  }

  std::vector<float> advances;
  std::vector<TextLine> lines;
  Vec2 size;
  bool splitWord = false;

 private:
  // Returns the index after the last letter of the line. It is greater than `begin` even when one
  // letter is wider than the line, or Break would never finish.
  std::size_t EndOfLine(std::size_t begin, float maxWidth) {
    std::size_t wordStart = begin;
    float width = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
      if (letters[i].code == '\n') return i + 1;
      width += advances[i];
      // A blank never wraps, even when it passes the edge; the next word does.
      if (IsBlank(letters[i])) {
        wordStart = i + 1;
      } else if (width > maxWidth && i > begin) {
        // No blank has been met on this line, so the word itself is cut before letter `i`.
        splitWord |= wordStart == begin;
        return wordStart == begin ? i : wordStart;
      }
    }
    return letters.size();
  }

  TextLine Measure(std::size_t begin, std::size_t end) const {
    TextLine line{begin, end};
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) {
      width += advances[i];
      if (!IsBlank(letters[i])) line.width = width;
      line.height = std::max(line.height, letters[i].size);
    }
    return line;
  }

  const std::vector<StyledLetter>& letters;
};

}  // namespace

TextLayout LayOutText(const std::vector<StyledLetter>& letters, Font& font, const TextBox& box) {
  LineBreaker breaker(letters, font);
  TextLayout layout;
  // With a minimum of 0.7 the scales are 1, 0.96 and so on to 0.72, then 0.7. The clamp makes the
  // scale land on the minimum, which ends the loop.
  for (;; layout.scale = std::max(box.minScale, layout.scale - kShrinkStep)) {
    // Enlarges the room instead of shrinking the letters: a width of 100 at scale 0.8 gives 100.5
    // / 0.8 = 125.6. The tolerance keeps rounding from wrapping a text that just fits.
    const Vec2 room = (box.size + kTolerance) / layout.scale;
    breaker.Break(box.wrap ? room.x : std::numeric_limits<float>::max());
    layout.fits = !breaker.splitWord && breaker.size.x <= room.x && breaker.size.y <= room.y;
    if (layout.fits || layout.scale <= box.minScale) break;
  }

  layout.size = breaker.size * layout.scale;
  // Stands only for text without letters, since each line sets it anew.
  layout.end = box.size * box.align;
  // Starts at the top edge of the text and moves down line by line. Text 40 high, centred in a box
  // of 100, starts at 60 * 0.5 + 40 = 70.
  float bottom = (box.size.y - layout.size.y) * box.align.y + layout.size.y;
  for (const TextLine& line : breaker.lines) {
    const float height = line.height * layout.scale;
    bottom -= height * (line.begin > 0 ? 1 + kLineGap : 1);
    layout.end = {(box.size.x - line.width * layout.scale) * box.align.x, bottom + height * kBaseline};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (!IsBlank(letters[i])) layout.letters.emplace_back(letters[i], layout.end).size *= layout.scale;
      layout.end.x += breaker.advances[i] * layout.scale;
    }
  }
  return layout;
}

}  // namespace tf
