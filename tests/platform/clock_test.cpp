#include "platform/clock.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(Clock, CountsTicksFromYearOneAndTurnsTheDayAtLocalMidnight) {
  EXPECT_EQ(DateTime::From(1970, 1, 1).value().ticks, 621'355'968'000'000'000);
  FakeClock clock(DateTime::ParseIso("2024-02-28T22:30:00Z").value(), TimeSpan::FromHours(1));
  EXPECT_EQ(Clock::Now().AddDays(1).date().ToIso(), "2024-02-29T00:00:00+01:00");
  clock.Advance(TimeSpan::FromMinutes(30));
  EXPECT_EQ(Clock::Now().AddDays(1).date().ToIso(), "2024-03-01T00:00:00+01:00");
}

// Only offsets that a clock can have, and only dates that can be written back.
TEST(Clock, ReadsAndWritesIsoDates) {
  const FakeClock clock({}, TimeSpan::FromHours(-3.5));
  const std::pair<const char*, const char*> cases[] = {
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
      {"2024-03-05", "2024-03-05T00:00:00"},
      {"2024-03-05T14:07:10.1200000Z", "2024-03-05T14:07:10.12Z"},
      {"2024-03-05T14:07:09.0000001-03:30", "2024-03-05T14:07:09.0000001-03:30"},
      {"2024-03-05T01:00:00+02:00", "2024-03-04T19:30:00-03:30"},
      {"2024-03-05T12:00:00+18:00", "2024-03-04T14:30:00-03:30"},
      {"2024-03-05T12:00:00-18:00", "2024-03-06T02:30:00-03:30"},
      {"9999-12-31T23:59:59.9999999-00:00", "9999-12-31T20:29:59.9999999-03:30"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), written);
  for (const char* text : {
           "", "soon", "2023-02-29", "2024-13-01", "0000-01-01", "2024-03-05T24:00:00", "2024-03-05T1",
           "9999-12-31T23:59:59.912-31:55",  // 31 hours behind, which also carries it past the last year
           "2024-03-05T12:00:00+18:01", "2024-03-05T12:00:00+05:60",
           "9999-12-31T23:00:00-01:00",  // past the last year in UTC
           "0001-01-01T00:00:00+01:00",  // before the first
           "0001-01-01T03:00:00+00:00",  // the first day in UTC, the year before in the zone's
       }) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

// An offset writes only minutes, so a date where the zone stood seconds from UTC cannot be written back.
TEST(Clock, ADateInAZoneSecondsFromUtcIsReadOnlyInUtc) {
  const FakeClock localMeanTime({}, TimeSpan::FromSeconds(19 * 60 + 32));
  EXPECT_FALSE(DateTime::ParseIso("1800-01-01T00:00:00+00:00"));
  EXPECT_EQ(DateTime::ParseIso("1800-01-01T00:00:00Z").value().ToIso(), "1800-01-01T00:00:00Z");
}

TEST(Clock, ReadsAndWritesSpans) {
  EXPECT_EQ(TimeSpan::Parse("1.02:03:04.5").value().totalSeconds(), 93784.5);
  for (const char* text : {"00:00:59", "1.02:03:04", "-00:01:00.5000000"}) {
    EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
  }
  EXPECT_FALSE(TimeSpan::Parse("00:61:00"));
}

}  // namespace
}  // namespace tf
