#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

/// A length of time in ticks of 100 ns. The parts of a negative span are all negative or zero.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * kTicksPerSecond)}; }
  static constexpr TimeSpan FromMinutes(double minutes) { return {static_cast<int64_t>(minutes * kTicksPerMinute)}; }
  static constexpr TimeSpan FromHours(double hours) { return {static_cast<int64_t>(hours * kTicksPerHour)}; }
  static constexpr TimeSpan FromDays(double days) { return {static_cast<int64_t>(days * kTicksPerDay)}; }
  /// Reads what ToString writes.
  static std::optional<TimeSpan> Parse(std::string_view text);

  int days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int hours() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerHour); }
  int minutes() const { return static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute); }
  int seconds() const { return static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond); }
  double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  /// "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;

  int64_t ticks = 0;
};

/// A reading of a wall clock, in ticks since 1 January of year 1, which is the zero date `DateTime{}`. The kind says
/// whose wall it hangs on; comparing and subtracting look at the ticks alone.
struct DateTime {
  enum class Kind { unspecified, utc, local };

  /// None for a day or time that does not exist.
  static std::optional<DateTime> From(int year, int month, int day, TimeSpan timeOfDay = {},
                                      Kind kind = Kind::unspecified);
  /// Reads "yyyy-MM-dd", optionally followed by "Thh:mm:ss[.fffffff][Z|+hh:mm]". A time with an offset becomes local;
  /// none for an offset beyond 18 hours, for one that takes the date out of the years 1 to 9999 here or in UTC, and
  /// for a date that the device's zone puts seconds from UTC.
  static std::optional<DateTime> ParseIso(std::string_view text);

  bool IsZero() const { return ticks == 0; }
  /// Midnight at the start of this day.
  DateTime date() const { return {ticks - ticks % TimeSpan::kTicksPerDay, kind}; }
  TimeSpan timeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
  int year() const;
  int month() const;
  int day() const;

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  /// ISO 8601 with as many decimals as it needs, then "Z" for UTC or the zone's offset for a local time.
  std::string ToIso() const;
  /// "yyyy-MM-dd"
  std::string ToIsoDate() const;

  friend DateTime operator+(DateTime a, TimeSpan b) { return {a.ticks + b.ticks, a.kind}; }
  friend DateTime operator-(DateTime a, TimeSpan b) { return {a.ticks - b.ticks, a.kind}; }
  friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
  friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  friend auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

  int64_t ticks = 0;
  Kind kind = Kind::unspecified;
};

/// The game's one source of the date: the device's, unless a FakeClock stands in.
class Clock {
 public:
  /// Local time.
  static DateTime Now();
  /// The local midnight that ends today.
  static DateTime NextMidnight();
  static DateTime UtcNow();
  static DateTime ToLocal(DateTime utc);
  static DateTime ToUtc(DateTime local);
};

/// While it lives the Clock shows its time, which moves only when told to.
class FakeClock {
 public:
  /// Noon UTC on Wednesday 6 March 2024.
  FakeClock();
  explicit FakeClock(DateTime utc, TimeSpan zoneOffset = {});
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void Advance(TimeSpan span) { utc = utc + span; }

  DateTime utc;
  /// Local time less UTC.
  TimeSpan zoneOffset;

 private:
  FakeClock* outer;
};

}  // namespace tf
