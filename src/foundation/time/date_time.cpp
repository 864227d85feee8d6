/*
 * Converts between calendar dates, Unix time and the device's local time. A DateTime counts ticks
 * of local wall-clock time from the start of year 1, and sums are held within years 1 to 9999.
 * Instants in UTC become local in WallClockAt, which asks the device clock for the offset at that
 * instant. The way back is harder, since the offset must be worked out from the wall-clock time,
 * and UtcOffset does that.
 */
#include "foundation/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/device_clock.h"
#include "platform/platform.h"

namespace qf::inline foundation {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr chrono::sys_days kFirstDay = chrono::year(kFirstYear) / 1 / 1;

constexpr TimeSpan SinceFirstDay(chrono::sys_days day) { return TimeSpan::FromDays((day - kFirstDay).count()); }

// The last tick of year 9999, one before year 10000 begins.
constexpr std::int64_t kMaxTicks = SinceFirstDay(chrono::year(kLastYear + 1) / 1 / 1).Ticks() - 1;
// A default sys_days is 1 January 1970, so this is the span from year 1 to the Unix epoch.
constexpr TimeSpan kUnixEpoch = SinceFirstDay(chrono::sys_days());

chrono::sys_days DayOf(DateTime time) { return kFirstDay + chrono::days((time - DateTime::Min()).Days()); }

// Instants are spans from the minimum date in UTC here: unlike a DateTime, they may lie before it.
TimeSpan ZoneOffsetAt(TimeSpan utc) {
  // Ticks pass unchanged as microseconds, so a tick must stay one microsecond long.
  const platform::Instant instant{chrono::microseconds((utc - kUnixEpoch).Ticks())};
  // Before standard time, zones were odd seconds off UTC, which a saved date cannot say.
  const auto offset = chrono::duration_cast<chrono::minutes>(platform::DeviceClock::LocalOffsetAt(instant));
  return TimeSpan::FromMinutes(static_cast<double>(offset.count()));
}

DateTime WallClockAt(TimeSpan utc) { return DateTime::Min() + (utc + ZoneOffsetAt(utc)); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto made = TryMake(year, month, day, hour, minute, second);
  if (!made) {
    throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  *this = *made;
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // The ranges are checked before the chrono types are built, since those need not keep an
  // oversized month or day intact. A day of 31 passes here for any month.
  if (!within(year, kFirstYear, kLastYear) || !within(month, 1, kMonthsPerYear) || !within(day, 1, 31) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches days that the month lacks, such as 31 April, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  return (Min() + SinceFirstDay(date)).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::Max() { return Min() + TimeSpan::FromTicks(kMaxTicks); }

DateTime DateTime::Now() {
  const platform::Instant now = platform::Platform::Current().Clock().UtcNow();
  return WallClockAt(kUnixEpoch + TimeSpan::FromTicks(now.time_since_epoch().count()));
}

DateTime DateTime::FromUnixSeconds(double seconds) { return WallClockAt(kUnixEpoch + TimeSpan::FromSeconds(seconds)); }

double DateTime::ToUnixSeconds() const { return (*this - Min() - UtcOffset() - kUnixEpoch).TotalSeconds(); }

DateTime DateTime::FromZoned(DateTime time, TimeSpan offset) { return WallClockAt(time - Min() - offset); }

TimeSpan DateTime::UtcOffset() const {
  // Around a change of the clocks there are two candidates. The earlier serves for a time that was skipped or repeated.
  const TimeSpan wall = *this - Min();
  // Sampling a day to each side brackets any change, as zone offsets are shorter than a day. A
  // candidate fits if the instant it gives really has that offset. Say the clocks go back from
  // +120 to +60 minutes at 01:00 UTC: 03:30 less 120 is 01:30 UTC, where +60 holds, so the second
  // candidate is tried and fits. 02:30 happens twice, and the first candidate fits.
  const TimeSpan before = ZoneOffsetAt(wall - TimeSpan::FromDays(1));
  const TimeSpan after = ZoneOffsetAt(wall + TimeSpan::FromDays(1));
  if (before == after || ZoneOffsetAt(wall - before) == before) return before;
  return ZoneOffsetAt(wall - after) == after ? after : before;
}

TimeSpan DateTime::StandardUtcOffset() const {
  // One of the two is winter in either hemisphere.
  return std::min(DateTime(Year(), 1, 1).UtcOffset(), DateTime(Year(), 7, 1).UtcOffset());
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()}); }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const {
  // Chrono counts from Sunday as 0 to Saturday as 6, so the enum must number its days the same
  // way.
  return static_cast<foundation::DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0. For 31 January 2024 plus one month it is 2024 * 12 + 0 + 1 = 24289,
  // which divides back into year 2024 and remainder 1, February. That month has no 31st, so the
  // result is its last day, the 29th, at the same time of day.
  const std::int64_t index = std::int64_t{Year()} * kMonthsPerYear + Month() - 1 + months;
  if (index < kFirstYear * kMonthsPerYear) return Min();
  if (index / kMonthsPerYear > kLastYear) return Max();
  const auto month =
      chrono::year(static_cast<int>(index / kMonthsPerYear)) / static_cast<int>(index % kMonthsPerYear + 1);
  const chrono::year_month_day sameDay = month / Day();
  return Min() + SinceFirstDay(sameDay.ok() ? sameDay : chrono::year_month_day(month / chrono::last)) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // Sums outside the range stop at the first or last moment instead of failing.
  sum.ticks_ = std::clamp<std::int64_t>(ticks_ + span.Ticks(), 0, kMaxTicks);
  return sum;
}

}  // namespace qf::inline foundation
