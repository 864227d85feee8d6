#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

namespace qf::inline foundation {

// The world-time service's reply.
struct TimeData {
  // Throws JsonError when the body is not a JSON object. A missing member gives an empty text.
  static TimeData Parse(std::string_view body);

  // What the clocks of the service's zone show, to the second: the offset is dropped.
  std::optional<DateTime> WallClock() const;
  // The same instant on the device's clock.
  std::optional<DateTime> OnDeviceClock() const;

  std::string datetime;  // 2025-03-10T14:05:09.123456+07:00
};

}  // namespace qf::inline foundation
