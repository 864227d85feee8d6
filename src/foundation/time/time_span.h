/*
 * Keeps a length of time as one signed 64-bit tick count and converts it to and from seconds,
 * minutes, hours and days. Counts from callers are clamped to kLimit on the way in, whole ticks by
 * FromTicks and fractional units by FromUnits. Sums and differences pass through FromTicks again,
 * so chained arithmetic stays in the same range.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace qf::inline foundation {

// A signed length of time, in microseconds. Lengths beyond 20,000 years saturate, so no stored number overflows it.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 1'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(std::int64_t ticks) {
    return TimeSpan(ticks > kLimit ? kLimit : ticks < -kLimit ? -kLimit : ticks);
  }
  static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }

  // The parts of the span, cut toward zero and carrying its sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Larger units are taken off first: 29 hours give Days() 1 and Hours() 5, and minus 90 minutes
  // give Hours() -1 and Minutes() -30.
  constexpr int Hours() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }

  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  // Needs no clamp, because the range reaches equally far on both sides of zero.
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // About 6.3e17 ticks, so twice that still fits 64 bits and operator+ can add first and clamp
  // afterwards.
  static constexpr std::int64_t kLimit = kTicksPerDay * 366 * 20'000;

  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // Negated so that NaN, for which > is false, ends here as -kLimit. Both limits are tested
    // before the cast, which is undefined for a double outside the integer's range.
    if (!(ticks > -static_cast<double>(kLimit))) return TimeSpan(-kLimit);
    if (ticks > static_cast<double>(kLimit)) return TimeSpan(kLimit);
    // The cast cuts toward zero, so half a tick is first added away from zero: 1.6 becomes 2.1,
    // then 2.
    return TimeSpan(static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
  }

  std::int64_t ticks_ = 0;
};

}  // namespace qf::inline foundation
