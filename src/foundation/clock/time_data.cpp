/*
 * Turns the service's reply into dates by matching digit shapes instead of a format string. Parse
 * lifts one text out of the JSON, WallClock reads its calendar fields at fixed places, and
 * OnDeviceClock builds on that result by adding the fraction and applying the zone. Text that does
 * not fit gives an empty optional, not an exception.
 */
#include "foundation/clock/time_data.h"

#include <algorithm>
#include <charconv>

#include "foundation/records/json_reader.h"

namespace qf::inline foundation {
namespace {

// In a shape, 0 stands for any digit.
constexpr std::string_view kDateShape = "0000-00-00";
constexpr std::string_view kTimeShape = "00:00:00";
constexpr std::string_view kOffsetShape = "00:00";

bool FitsShape(char letter, char shape) { return shape == '0' ? letter >= '0' && letter <= '9' : letter == shape; }

// The text from the first place that has this shape; empty when there is none.
std::string_view From(std::string_view text, std::string_view shape) {
  // A failed search ends at the end of the text, so substr starts at size() and gives an empty
  // view instead of throwing.
  return text.substr(std::ranges::search(text, shape, FitsShape).begin() - text.begin());
}

// Reads without a bounds check, so the caller must have matched a shape over these places first.
int NumberAt(std::string_view text, std::size_t start, std::size_t digits = 2) {
  int number = 0;
  std::from_chars(text.data() + start, text.data() + start + digits, number);
  return number;
}

}  // namespace

TimeData TimeData::Parse(std::string_view body) {
  const JsonDocument document(body);
  document.Root().Require(JsonKind::Object);
  const auto member = document.Root().Find("datetime");
  return {member && member->Kind() == JsonKind::String ? member->AsString() : ""};
}

std::optional<DateTime> TimeData::WallClock() const {
  const std::string_view time = From(datetime, kTimeShape);
  // Equal sizes mean that the date shape was found at place 0, which the fixed places 0, 5 and 8
  // below rely on.
  if (time.empty() || From(datetime, kDateShape).size() != datetime.size()) return std::nullopt;
  return DateTime::TryMake(NumberAt(datetime, 0, 4), NumberAt(datetime, 5), NumberAt(datetime, 8), NumberAt(time, 0),
                           NumberAt(time, 3), NumberAt(time, 6));
}

std::optional<DateTime> TimeData::OnDeviceClock() const {
  const auto wallClock = WallClock();
  if (!wallClock) return std::nullopt;

  // For 2025-03-10T14:05:09.123456+07:00 this leaves ".123456+07:00"; the fraction becomes
  // 0.123456 and "+07:00" remains.
  std::string_view rest = From(datetime, kTimeShape).substr(kTimeShape.size());
  double fraction = 0;
  if (rest.starts_with('.')) {
    const auto* end = std::from_chars(rest.data(), rest.data() + rest.size(), fraction, std::chars_format::fixed).ptr;
    rest.remove_prefix(end - rest.data());
  }
  const DateTime time = wallClock->AddSeconds(fraction);
  // Without a zone there is nothing to convert by, so the time is returned as written.
  if (rest.empty()) return time;
  if (rest == "Z") return DateTime::FromZoned(time, {});

  // The text is not empty here, so dropping the sign and reading rest[0] are both in range.
  const std::string_view digits = rest.substr(1);
  if ((rest[0] != '+' && rest[0] != '-') || !std::ranges::equal(digits, kOffsetShape, FitsShape)) return std::nullopt;
  const TimeSpan offset = TimeSpan::FromHours(NumberAt(digits, 0)) + TimeSpan::FromMinutes(NumberAt(digits, 3));
  return DateTime::FromZoned(time, rest[0] == '-' ? -offset : offset);
}

}  // namespace qf::inline foundation
