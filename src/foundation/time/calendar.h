#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/time/date_time.h"

namespace qf::inline foundation {

enum class Season { None, Spring, Summer, Autumn, Winter };
BOOST_DESCRIBE_ENUM(Season, None, Spring, Summer, Autumn, Winter)

Season GetSeason(DateTime date);

// The weekday of the month's first day, Sunday being 0.
int GetStartDayOfMonth(int year, int month);
int GetTotalDayOfMonth(int year, int month);

// The local time at which the next such weekday begins in universal time. Always later than `start`.
DateTime GetNextWeekday(DateTime start, DayOfWeek day);

}  // namespace qf::inline foundation
