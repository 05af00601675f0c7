/*
 * Checks how text templates are filled and how numbers are written by pattern. Arguments are put
 * in by position, and a placeholder that can't be filled stays as written, so a bad template shows
 * its fault and doesn't fail. The patterns are tested directly on single arguments.
 */
#include "engine/ui/format.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(Format, FillsPlaceholdersByPosition) {
  EXPECT_EQ(Format("{1} hits {0} for {2}, {1}!", "a bug", std::string("Raphen"), 7.5f),
            "Raphen hits a bug for 7.5, Raphen!");
  // Doubled braces print as one, so the first group gives a brace, the 4 and a brace, and the
  // second prints {0} unfilled.
  EXPECT_EQ(Format("{{{0}}} {{0}}", 4), "{4} {0}");
  // Inserted text is not scanned again: the {1} that comes from the first argument stays.
  EXPECT_EQ(Format("{0} {1}", "{1}", 0.02f), "{1} 0.02");
}

TEST(Format, LeavesWhatItCannotFill) {
  // The last index is too long for a 64-bit integer, so reading it must fail without wrapping
  // round to a valid position.
  for (const char* text : {"{", "}", "{1}", "{x}", "{}", "{-1}", "{0", "{99999999999999999999999}"}) {
    EXPECT_EQ(Format(text, 5), text);
  }
  EXPECT_EQ(Format("{ {0}", 5), "{ 5");
}

TEST(Format, AppliesNumberPatterns) {
  // Halves round away from zero, by the decimal text: 1.15f is stored slightly below 1.15 but
  // gives 1.2. Grouping follows rounding, so 999.5 becomes 1,000, and -0.01 loses its sign with
  // its digits. Unknown patterns and an oversized width fall back to plain digits.
  const std::tuple<const char*, FormatArg, const char*> cases[] = {{"D2", 7, "07"},
                                                                   {"D2", 123, "123"},
                                                                   {"D2", -7, "-07"},
                                                                   {"00", 0, "00"},
                                                                   {"0,0", 5, "05"},
                                                                   {"0,0", 999, "999"},
                                                                   {"0,0", 1234567, "1,234,567"},
                                                                   {"0,0", 999.5f, "1,000"},
                                                                   {"0.0", 1.25f, "1.3"},
                                                                   {"0.0", 1.15f, "1.2"},
                                                                   {"0.0", -1.25f, "-1.3"},
                                                                   {"0.0", 999.96f, "1000.0"},
                                                                   {"0.0", -0.01f, "0.0"},
                                                                   {"0.0", 2, "2.0"},
                                                                   {"", 1e10f, "10000000000"},
                                                                   {"odd", 3, "3"},
                                                                   {"D999999999", 3, "3"},
                                                                   {"0.0", "text", "text"}};
  for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(value.ToText(pattern), expected) << pattern;
}

}  // namespace
}  // namespace tf
