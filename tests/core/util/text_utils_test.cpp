/*
 * Pins the exact text that numbers, time spans, coloured values and titles are shown as, mostly at
 * the edges of rounding and range.
 */
#include "core/util/text_utils.h"

#include <gtest/gtest.h>

namespace tf::GameExtension {
namespace {

TEST(TextUtils, ShortensLargeNumbers) {
  // The suffix is chosen before rounding, so 999960 gives "1000.0k". 1e20 is capped at the largest
  // 32-bit int, hence "2.1b".
  const std::pair<float, const char*> cases[] = {{0, "0"},        {999.9F, "999"},      {1000, "1.0k"},
                                                 {1250, "1.3k"},  {999'960, "1000.0k"}, {2.5e6F, "2.5m"},
                                                 {1e20F, "2.1b"}, {-5000, "-5000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ConvertToShortNumber(value), text);
}

TEST(TextUtils, ShowsSpansWithDaysOnlyWhenThereAreAny) {
  // 26 hours and 184 seconds make 1 day, 02:03:04.
  const TimeSpan span = TimeSpan::FromHours(26) + TimeSpan::FromSeconds(184);
  EXPECT_EQ(Display(span), "1. 02:03:04");
  EXPECT_EQ(GetDisplay(span), "1 D, 02:03:04");
  EXPECT_EQ(Display(TimeSpan::FromSeconds(59)), "00:00:59");
}

TEST(TextUtils, ColouredValuesHideFloatNoise) {
  EXPECT_EQ(ToColor(0.15F * 100, TextColor::hpColor), "<color=#00C525>15</color>");
  EXPECT_EQ(ToColor(12, Color{0, 1, 1, 1}), "<color=#00FFFFFF>12</color>");
}

TEST(TextUtils, SentenceCaseCapitalisesEachWordsFirstLetter) {
  EXPECT_EQ(SentenceCase("1st place.go"), "1St Place.Go");
}

}  // namespace
}  // namespace tf::GameExtension
