/*
 * Fills the cells of one month: each of its days gets a status and a date, and the cells before
 * and after them keep the defaults, a status of None.
 */
#include "daily/challenge/calendar.h"

#include "foundation/collections/lists.h"
#include "foundation/time/calendar.h"

namespace qf::daily {

Calendar BuildCalendar(DateTime shown, std::vector<int> completed, DateTime release, DateTime today) {
  Calendar calendar{shown.Month(), shown.Year(), std::move(completed), std::vector<CalendarDay>(Calendar::kCellCount)};
  // Turns a week counted from Sunday as 0 into one that starts on Monday: Monday gives (1 + 6) % 7
  // = 0 blanks, Sunday (0 + 6) % 7 = 6. Even then day 31 lands in cell 36 of 42.
  const int blanks = (GetStartDayOfMonth(calendar.year, calendar.month) + kDaysPerWeek - 1) % kDaysPerWeek;
  for (int day = 1; day <= GetTotalDayOfMonth(calendar.year, calendar.month); ++day) {
    const DateTime date(calendar.year, calendar.month, day);
    DayStatus status = Contains(calendar.completed, day) ? DayStatus::Complete : DayStatus::NotPlayed;
    const bool isEarly = today <= release;
    // Comes last, so a day outside the open range is Unavailable even when it is in the completed
    // list.
    if (isEarly ? date > release : date < release || date > today) status = DayStatus::Unavailable;
    calendar.days[blanks + day - 1] = {day, status, date};
  }
  return calendar;
}

}  // namespace qf::daily
