#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

namespace qf::inline foundation {

// The form of every date in a saved record: 2025-03-10T14:05:09+07:00.
std::string ZKDateTimeToString(DateTime dateTime);
// That instant on the device's wall clock. Any other text gives the minimum date.
DateTime ZKStringToDateTime(std::string_view text);

// The form of the daily challenge's days: 10/3/2025.
std::string DateTimeToSring(DateTime dateTime);
std::optional<DateTime> TryStringToDateTime(std::string_view text);
// Throws std::invalid_argument for any other text.
DateTime StringToDateTime(std::string_view text);

// A play time: 2:05.
std::string ToTime(float seconds);

// A countdown: 01d05h, 05h07 or 07:09. One that has run out shows 00:00.
std::string FormatTime(TimeSpan span);
// The same, from the trusted time to a saved date.
std::string FormatTimeCountdown(std::string_view timeEnd);

}  // namespace qf::inline foundation
