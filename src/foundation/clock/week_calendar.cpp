/*
 * Computes the week around a date and keeps one for the whole run. Init starts a task that
 * overwrites the device's week once, so a value taken from Now before that can differ from a later
 * one.
 */
#include "foundation/clock/week_calendar.h"

#include "engine/core/singleton.h"
#include "foundation/clock/world_time_api.h"

namespace qf::inline foundation {

Week Week::GetWeek(DateTime date) {
  // Sunday is 0 here and gives (0 + 7 - 1) % 7 = 6 days back; Monday is 1 and gives 0.
  const int daysSinceMonday = (static_cast<int>(date.DayOfWeek()) + kDaysPerWeek - 1) % kDaysPerWeek;
  const DateTime monday = date.Date().AddDays(-daysSinceMonday);
  // A week belongs to the year of its Thursday.
  const DateTime thursday = monday.AddDays(3);
  // Monday 2024-12-30 has its Thursday on 2 January, so (2 - 1) / 7 + 1 makes it week 1.
  return {monday, monday.AddDays(kDaysPerWeek - 1), (thursday.DayOfYear() - 1) / kDaysPerWeek + 1};
}

void WeekCalendar::Init() {
  auto& calendar = Singleton<WeekCalendar>();
  calendar.Run(calendar.FollowTrustedClock());
}

Week WeekCalendar::Now() { return Singleton<WeekCalendar>().now_; }

Task<> WeekCalendar::FollowTrustedClock() {
  co_await Until(WorldTimeAPI::IsInited);
  now_ = Week::GetWeek(WorldTimeAPI::GetCurrentTime());
}

}  // namespace qf::inline foundation
