#pragma once

#include <string>

#include "foundation/scope/singleton_behaviour.h"
#include "foundation/time/date_time.h"

namespace qf::inline foundation {

// Asks the world-time service afresh on every call, for a zone of the caller's choice.
class DateTimeAPI : public SingletonBehaviour<DateTimeAPI> {
 public:
  // `apiExtend` is like "/timezone/Asia/Tokyo". Gives the service's instant on the device's clock, the minimum date
  // when there is no connection, and the device's own time when the reply holds no date. Throws JsonError when the
  // reply is not JSON.
  Task<DateTime> GetCurrentDateTimeTask(std::string apiExtend);
};

}  // namespace qf::inline foundation
