#pragma once

#include <boost/describe/enum.hpp>
#include <compare>
#include <cstdint>
#include <optional>

#include "foundation/time/time_span.h"

namespace qf::inline foundation {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
BOOST_DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

inline constexpr int kDaysPerWeek = 7;

// A wall-clock date and time with no zone attached, from year 1 to year 9999. Arithmetic stops at those ends.
// The default value is the minimum date, which stands for "never" throughout the game.
class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws std::out_of_range when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime Min() { return {}; }
  static DateTime Max();

  // The device's clock, which the player can set. Rules that must not be cheated ask WorldTimeAPI.
  static DateTime Now();

  // Between an instant and the wall clock of the device's zone.
  static DateTime FromUnixSeconds(double seconds);
  double ToUnixSeconds() const;
  // What the device's wall clock shows when a clock `offset` ahead of UTC shows `time`.
  static DateTime FromZoned(DateTime time, TimeSpan offset);
  // How far the device's zone is ahead of UTC at this time, in whole minutes; and the same without daylight saving.
  TimeSpan UtcOffset() const;
  TimeSpan StandardUtcOffset() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  foundation::DayOfWeek DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  // Keeps the day and the time, but for a day that the new month lacks, which becomes its last.
  DateTime AddMonths(int months) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;  // since 0001-01-01 00:00:00
};

}  // namespace qf::inline foundation
