#pragma once

#include "engine/task/actor.h"
#include "foundation/time/date_time.h"

namespace qf::inline foundation {

// One ISO 8601 week.
struct Week {
  static Week GetWeek(DateTime date);

  DateTime Start;  // Monday, 00:00
  DateTime End;    // Sunday, 00:00: the last day, not the instant the week ends
  int Number = 0;  // 1 to 53
};

// The week of this run: the device's at first, the trusted clock's as soon as that is usable, and fixed from then on.
class WeekCalendar : public Actor {
 public:
  static void Init();
  static Week Now();

 private:
  Task<> FollowTrustedClock();

  Week now_ = Week::GetWeek(DateTime::Now());
};

}  // namespace qf::inline foundation
