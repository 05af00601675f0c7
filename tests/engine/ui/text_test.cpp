/*
 * Checks the parsing of rich text into styled letters, and the arranging of those letters in a
 * box. The parser tests need no engine and compare letters directly. The others put a text under a
 * canvas, change its string and read the arrangement again, which follows the new string without a
 * step; the element's own height is read after one.
 */
#include "engine/ui/text.h"

#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace tf {
namespace {

// Sprites have no character to compare, so each one stands as @.
std::u32string Codes(const auto& letters) {
  std::u32string codes;
  for (const StyledLetter& letter : letters) codes += letter.sprite.empty() ? letter.code : U'@';
  return codes;
}

TEST(RichText, KnownTagsVanishAndAllElsePrints) {
  // A tag counts only if its whole value is valid. Sizes that are out of range, negative or not
  // numbers leave the tag as plain text, while closing tags without an opening one vanish. The
  // last case ends inside a UTF-8 sequence and gets the replacement character.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"¡Año <color=#ff0000>ñu</color>!", U"¡Año ñu!"},
      {"<sprite name=star> x<size=120%><color=yellow>", U"@ x"},
      {"<size=70%><Level 3>", U"<Level 3>"},
      {"a < b <color=#12>c<size=big>", U"a < b <color=#12>c<size=big>"},
      {"</size></color>a<", U"a<"},
      {"<size=1e38%>=<size=1e38>x<size=1001>", U"<size=1e38%>=<size=1e38>x<size=1001>"},
      {"<size=1e-300>y<size=-3>", U"<size=1e-300>y<size=-3>"},
      {"a\xC3", U"a\uFFFD"}};
  for (const auto& [text, shown] : cases) EXPECT_TRUE(Codes(ParseRichText(text, 40)) == shown) << text;
}

TEST(RichText, TagsNestAndUnclosedOnesRunToTheEnd) {
  const auto letters = ParseRichText("a<size=20>b<size=150%><color=#00FFFF80>c</size>d", 40);
  ASSERT_EQ(letters.size(), 4);
  // A percentage is taken of the base size and not of the enclosing tag: 150% of 40 is 60, where
  // 150% of 20 would be 30. Closing it returns to 20, while the colour stays open.
  EXPECT_THAT((std::array{letters[0].size, letters[1].size, letters[2].size, letters[3].size}),
              testing::ElementsAre(40, 20, 60, 20));
  EXPECT_FALSE(letters[1].color);
  EXPECT_EQ(letters[3].color, Color::Parse("#00FFFF80"));
}

class TextTest : public EngineTest {
 protected:
  Text& MakeText(std::string_view size, std::string_view fields) {
    const auto yaml =
        fmt::format("Canvas: {{}}\nchildren: {{t: {{Element: {{size: {}}}, Text: {{{}}}}}}}", size, fields);
    return *Make(yaml).GetInChildren<Text>();
  }
};

TEST_F(TextTest, WrapsBetweenWordsThenShrinksThenReportsOverflow) {
  Text& text = MakeText("[200, 100]", "text: swarm swarm, size: 40, align: topLeft");
  EXPECT_EQ(text.Arranged().scale, 1);
  // The first word has five letters, so index 5 is where the second line begins.
  EXPECT_EQ(text.Arranged().letters[5].pen.x, 0);
  EXPECT_LT(text.Arranged().letters[5].pen.y, text.Arranged().letters[0].pen.y);

  // A single word has no place to wrap, so it must shrink and stay on one line.
  text.text = "Thunderstruck";
  EXPECT_LT(text.Arranged().scale, 1);
  EXPECT_EQ(text.Arranged().letters.back().pen.y, text.Arranged().letters.front().pen.y);
  EXPECT_FALSE(text.Overflows());

  text.text = "far too many words to fit into so small a box, however they shrink";
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, AnElementWithoutAHeightGrowsWithItsText) {
  Text& text = MakeText("[200, 0]", "text: swarm, size: 40");
  EXPECT_EQ(text.Get<Element>()->height(), 40);
  text.text = "swarm swarm swarm";
  Step();
  // The width holds one word to a line, as the wrapping test shows, so the text takes three lines.
  // With a height of 0 the element grows and the text needn't shrink.
  EXPECT_GT(text.Get<Element>()->height(), 120);
  EXPECT_EQ(text.Arranged().scale, 1);
}

}  // namespace
}  // namespace tf
