#pragma once

#include <vector>

#include "foundation/time/date_time.h"

namespace qf::daily {

// `None` is a blank cell outside the month.
enum class DayStatus { None, Unavailable, NotPlayed, Complete };

struct CalendarDay {
  int index = -1;  // the day of the month
  DayStatus status = DayStatus::None;
  DateTime dateTime;
};

// One month of the daily challenge, in six rows that start on Monday.
struct Calendar {
  static constexpr int kCellCount = 6 * kDaysPerWeek;

  int month = 0;
  int year = 0;
  std::vector<int> completed;
  std::vector<CalendarDay> days;
};

// The month of `shown`, with its won days. The days from `release` to `today` are open; until the release, those up to
// the release day are.
Calendar BuildCalendar(DateTime shown, std::vector<int> completed, DateTime release, DateTime today);

}  // namespace qf::daily
