/*
 * Turns dates and durations into text and dates back from it. Both parsers send a FieldScanner
 * through the text in field order, ask MatchedAll once at the end, and leave it to
 * DateTime::TryMake to reject numbers that name no real date. The saved form carries an offset
 * from UTC, which the reader uses to get back to the device's wall clock. Durations below zero are
 * raised to zero before they are shown.
 */
#include "foundation/time/time_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "foundation/clock/world_time_api.h"

namespace qf::inline foundation {
namespace {

constexpr int kLargestOffsetHours = 14;

// Reads the fields of a date text from left to right. After one mismatch the whole text counts as failed.
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view text) : rest_(text) {}

  // Surplus digits stay unread and fail the next step: of "12345-" a four-digit field takes 1234,
  // and the separator then meets the 5.
  int Number(std::size_t minDigits, std::size_t maxDigits) {
    int value = 0;
    std::size_t count = 0;
    for (; count < std::min(maxDigits, rest_.size()) && rest_[count] >= '0' && rest_[count] <= '9'; ++count) {
      value = value * 10 + (rest_[count] - '0');
    }
    rest_.remove_prefix(count);
    failed_ |= count < minDigits;
    return value;
  }

  int NumberAfter(char separator, std::size_t minDigits, std::size_t maxDigits) {
    failed_ |= !Skip(separator);
    return Number(minDigits, maxDigits);
  }

  // A miss leaves the scanner unfailed, so a caller can probe for an optional character, as the
  // offset's sign needs; NumberAfter turns a miss into a failure.
  bool Skip(char c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  bool MatchedAll() const { return !failed_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace

std::string ZKDateTimeToString(DateTime dateTime) {
  // For an offset of -3:30 both Hours() and Minutes() are negative, so the sign is written once,
  // from the whole span. That also keeps the minus of -00:30, whose hours are zero.
  const TimeSpan offset = dateTime.UtcOffset();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", dateTime.Year(), dateTime.Month(),
                     dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second(),
                     offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

DateTime ZKStringToDateTime(std::string_view text) {
  FieldScanner scanner(text);
  const int year = scanner.Number(4, 4);
  const int month = scanner.NumberAfter('-', 2, 2);
  const int day = scanner.NumberAfter('-', 2, 2);
  const int hour = scanner.NumberAfter('T', 2, 2);
  const int minute = scanner.NumberAfter(':', 2, 2);
  const int second = scanner.NumberAfter(':', 2, 2);
  const bool west = scanner.Skip('-');
  const int offsetHours = west ? scanner.Number(2, 2) : scanner.NumberAfter('+', 2, 2);
  const int offsetMinutes = scanner.NumberAfter(':', 2, 2);
  if (!scanner.MatchedAll() || offsetHours > kLargestOffsetHours || offsetMinutes >= 60) return DateTime::Min();

  // The minimum date means "never" in every zone; it is not an instant to be converted.
  const DateTime written = DateTime::TryMake(year, month, day, hour, minute, second).value_or(DateTime::Min());
  if (written == DateTime::Min()) return written;
  // The digits carry no sign, so the offset is built as positive and turned round for west. With
  // +07:00, 14:05:09 becomes 07:05:09 on a device at UTC.
  const TimeSpan offset = TimeSpan::FromHours(offsetHours) + TimeSpan::FromMinutes(offsetMinutes);
  return DateTime::FromZoned(written, west ? -offset : offset);
}

std::string DateTimeToSring(DateTime dateTime) {
  return fmt::format("{}/{}/{:04}", dateTime.Day(), dateTime.Month(), dateTime.Year());
}

std::optional<DateTime> TryStringToDateTime(std::string_view text) {
  FieldScanner scanner(text);
  const int day = scanner.Number(1, 2);
  const int month = scanner.NumberAfter('/', 1, 2);
  const int year = scanner.NumberAfter('/', 4, 4);
  return scanner.MatchedAll() ? DateTime::TryMake(year, month, day) : std::nullopt;
}

DateTime StringToDateTime(std::string_view text) {
  if (const auto date = TryStringToDateTime(text)) return *date;
  throw std::invalid_argument(fmt::format("\"{}\" is not a date of the form d/M/yyyy", text));
}

// Minutes come from the whole tick count because Minutes() starts again at each hour: 3725 seconds
// show as 62:05.
std::string ToTime(float seconds) {
  const TimeSpan span = std::max(TimeSpan::FromSeconds(seconds), TimeSpan());
  return fmt::format("{}:{:02}", span.Ticks() / TimeSpan::kTicksPerMinute, span.Seconds());
}

// Shows the two largest units that apply and cuts off the rest, so the tests must run from days
// downwards.
std::string FormatTime(TimeSpan span) {
  span = std::max(span, TimeSpan());
  if (span.Days() > 0) return fmt::format("{:02}d{:02}h", span.Days(), span.Hours());
  if (span.Hours() > 0) return fmt::format("{:02}h{:02}", span.Hours(), span.Minutes());
  return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

// Unreadable text parses as the minimum date, which cannot lie ahead of the current time, and so
// shows 00:00.
std::string FormatTimeCountdown(std::string_view timeEnd) {
  return FormatTime(ZKStringToDateTime(timeEnd) - WorldTimeAPI::GetCurrentTime());
}

}  // namespace qf::inline foundation
