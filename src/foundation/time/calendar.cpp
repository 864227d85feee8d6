#include "foundation/time/calendar.h"

#include <chrono>

namespace qf::inline foundation {

Season GetSeason(DateTime date) {
  constexpr Season kFromDecember[] = {Season::Winter, Season::Spring, Season::Summer, Season::Autumn};
  return kFromDecember[date.Month() % 12 / 3];
}

int GetStartDayOfMonth(int year, int month) { return static_cast<int>(DateTime(year, month, 1).DayOfWeek()); }

int GetTotalDayOfMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

DateTime GetNextWeekday(DateTime start, DayOfWeek day) {
  const int ahead = (static_cast<int>(day) - static_cast<int>(start.DayOfWeek()) + kDaysPerWeek) % kDaysPerWeek;
  const DateTime next = start.Date().AddDays(ahead == 0 ? kDaysPerWeek : ahead) + start.StandardUtcOffset();
  // West of Greenwich that day begins on the evening before, which may be over already.
  return next > start ? next : next.AddDays(kDaysPerWeek);
}

}  // namespace qf::inline foundation
