/*
 * Converts between ticks, calendar dates and text, and tells the time. Calendar work goes through
 * std::chrono days counted from 1 January of year 1, and the system clock's reading is shifted
 * from the Unix epoch to that day. Zone offsets come from ZoneOffset, on which ToLocal and ToUtc
 * rest, and through them ParseIso and ToIso. A living FakeClock replaces both the time and the
 * offset by way of one shared pointer.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <utility>

namespace tf {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
using Match = std::match_results<std::string_view::const_iterator>;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The 719,162 days from year 1 to 1970, which makes 621,355,968,000,000,000 ticks.
constexpr int64_t kUnixEpochTicks = Ticks(chrono::sys_days{} - kFirstDay).count();
constexpr size_t kFractionDigits = 7;
/// The first moment after the last that ISO text can write, 10000-01-01.
constexpr int64_t kEndTicks = Ticks(chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count();
/// No clock has been set further from UTC: the local mean times before time zones came to almost 16 hours, and zones
/// in use lie from 12 hours behind to 14 ahead.
constexpr TimeSpan kMostZoneOffset = TimeSpan::FromHours(18);

// The innermost living FakeClock, or null while the device's clock is in use.
FakeClock* fake = nullptr;

// Flooring puts a time before the first day on the day it belongs to; plain division would round
// it up to the first day.
chrono::year_month_day CalendarDay(DateTime time) { return kFirstDay + chrono::floor<chrono::days>(Ticks(time.ticks)); }

// The offset in force at that moment, summer time included; zero when the system cannot tell.
TimeSpan ZoneOffset(DateTime utc) {
  if (fake) return fake->zoneOffset;
  const std::time_t seconds = (utc.ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? TimeSpan{local.tm_gmtoff * TimeSpan::kTicksPerSecond} : TimeSpan{};
}

bool IsWithinTheYears(DateTime time) { return time.ticks >= 0 && time.ticks < kEndTicks; }

// An optional group that took no part in the match counts as 0. The patterns limit the digits, so
// that the number fits an int.
int Number(const Match& match, size_t group) { return match[group].matched ? std::stoi(match[group]) : 0; }

/// Hours, minutes, seconds and decimals from four groups in a row.
TimeSpan TimeOfDay(const Match& match, size_t first) {
  // Padding or cutting to seven digits turns the decimals into ticks: "5" becomes 5000000, half a
  // second, "123456789" becomes 1234567, and no decimals become 0.
  std::string fraction = match[first + 3];
  fraction.resize(kFractionDigits, '0');
  return {Number(match, first) * TimeSpan::kTicksPerHour + Number(match, first + 1) * TimeSpan::kTicksPerMinute +
          Number(match, first + 2) * TimeSpan::kTicksPerSecond + std::stoi(fraction)};
}

}  // namespace

// The sign covers the whole span, so "-1.02:00:00" is minus 26 hours. Seven digits of days are the
// most that surely fit: 9,999,999 days come to about 8.64e18 ticks, under the 9.22e18 of an
// int64_t.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  static const std::regex kPattern(R"((-)?(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,7}))?)");
  Match match;
  if (!std::regex_match(text.begin(), text.end(), match, kPattern)) return std::nullopt;
  const int64_t length = Number(match, 2) * kTicksPerDay + TimeOfDay(match, 3).ticks;
  return TimeSpan{match[1].matched ? -length : length};
}

// Writes the sign once and the parts from the absolute length: 90,061.5 seconds become
// "1.01:01:01.5000000".
std::string TimeSpan::ToString() const {
  const TimeSpan length{std::abs(ticks)};
  std::string text = ticks < 0 ? "-" : "";
  if (length.days() != 0) text += fmt::format("{}.", length.days());
  text += fmt::format("{:02}:{:02}:{:02}", length.hours(), length.minutes(), length.seconds());
  if (const int64_t fraction = length.ticks % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

std::optional<DateTime> DateTime::From(int year, int month, int day, TimeSpan timeOfDay, Kind kind) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The year has a test of its own because std::chrono accepts year 0 and earlier. A time of 24
  // hours or more has a day in it and is refused.
  if (year < 1 || !date.ok() || timeOfDay.ticks < 0 || timeOfDay.days() != 0) return std::nullopt;
  return DateTime{Ticks(chrono::sys_days(date) - kFirstDay).count() + timeOfDay.ticks, kind};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  static const std::regex kPattern(
      R"((\d{4})-(\d\d)-(\d\d)(?:T(\d\d):([0-5]\d):([0-5]\d)(?:\.(\d{1,9}))?(?:(Z)|([+-])(\d\d):([0-5]\d))?)?)");
  // These number the pattern's capturing groups; TimeOfDay reads groups 4 to 7, starting at
  // `hour`. A new group in the pattern shifts them.
  enum Group { year = 1, month, day, hour, zulu = 8, sign, offsetHours, offsetMinutes };
  Match match;
  if (!std::regex_match(text.begin(), text.end(), match, kPattern)) return std::nullopt;
  // The pattern lets through month 13 or hour 24, and From turns them down.
  const auto time = From(Number(match, year), Number(match, month), Number(match, day), TimeOfDay(match, hour),
                         match[zulu].matched ? Kind::utc : Kind::unspecified);
  if (!time || !match[sign].matched) return time;
  const TimeSpan offset =
      TimeSpan::FromHours(Number(match, offsetHours)) + TimeSpan::FromMinutes(Number(match, offsetMinutes));
  if (offset > kMostZoneOffset) return std::nullopt;
  // The offset can carry a date beyond the years that can be written, and so can the device's zone. Before time
  // zones, a town's clock could also stand seconds from UTC, which an offset cannot write.
  const DateTime utc = match[sign] == "+" ? *time - offset : *time + offset;
  if (!IsWithinTheYears(utc)) return std::nullopt;
  const DateTime local = Clock::ToLocal(utc);
  const bool canBeWritten = IsWithinTheYears(local) && (local - utc).ticks % TimeSpan::kTicksPerMinute == 0;
  return canBeWritten ? std::optional(local) : std::nullopt;
}

int DateTime::year() const { return static_cast<int>(CalendarDay(*this).year()); }

int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }

std::string DateTime::ToIsoDate() const { return fmt::format("{:04}-{:02}-{:02}", year(), month(), day()); }

std::string DateTime::ToIso() const {
  std::string text = ToIsoDate() + "T" + timeOfDay().ToString();
  // Trims ".5000000" to ".5". Without a fraction it must not run, or "12:00:00" would lose its
  // seconds.
  if (ticks % TimeSpan::kTicksPerSecond != 0) text.erase(text.find_last_not_of('0') + 1);
  if (kind != Kind::local) return kind == Kind::utc ? text + "Z" : text;
  // The parts of a negative offset are negative too, so the sign is written apart: minus 5 hours
  // 30 gives "-05:30".
  const TimeSpan offset = *this - Clock::ToUtc(*this);
  return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.hours()),
                     std::abs(offset.minutes()));
}

DateTime Clock::Now() { return ToLocal(UtcNow()); }

// The day is added to the local reading, so the result is midnight even when a clock change makes
// today 23 or 25 hours long.
DateTime Clock::NextMidnight() { return Now().date().AddDays(1); }

DateTime Clock::UtcNow() {
  if (fake) return {fake->utc.ticks, DateTime::Kind::utc};
  const Ticks sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
  return {kUnixEpochTicks + sinceEpoch.count(), DateTime::Kind::utc};
}

DateTime Clock::ToLocal(DateTime utc) { return {(utc + ZoneOffset(utc)).ticks, DateTime::Kind::local}; }

DateTime Clock::ToUtc(DateTime local) {
  // The offset depends on the answer; a second look settles it on the days when the clocks change.
  const DateTime guess = local - ZoneOffset(local);
  // Say the zone goes from +1 to +2 hours at 01:00 UTC. A local 01:30 that day is first taken at
  // +2, which gives 23:30 the day before; there +1 holds, so the answer is 00:30.
  return {(local - ZoneOffset(guess)).ticks, DateTime::Kind::utc};
}

// A fixed day that always exists.
// NOLINTNEXTLINE(bugprone-unchecked-optional-access)
FakeClock::FakeClock() : FakeClock(*DateTime::From(2024, 3, 6, TimeSpan::FromHours(12))) {}

// Fakes nest: each remembers the one it replaces and puts it back at its end, so they have to end
// in reverse order.
FakeClock::FakeClock(DateTime utc, TimeSpan zoneOffset)
    : utc(utc), zoneOffset(zoneOffset), outer(std::exchange(fake, this)) {}

FakeClock::~FakeClock() { fake = outer; }

}  // namespace tf
