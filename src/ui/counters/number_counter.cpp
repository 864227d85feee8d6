/*
 * Counts a label from one number to another in a coroutine that `counting_` holds, so one count
 * runs at a time. `Count` stores the formatted end in `finalText_` before the task starts, and
 * `OnDisable` writes that text if the count is still running.
 */
#include "ui/counters/number_counter.h"

#include <fmt/core.h>

#include "engine/text/text.h"

namespace qf::ui {
namespace {

constexpr float kRestBeforeCallback = 0.2f;

std::string WithSeparators(int value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so earlier inserts do not shift later positions: 1234567 gets a comma at
  // 4, then at 1. Stopping above `firstDigit` keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

}  // namespace

QF_COMPONENT(NumberCounter);

void NumberCounter::Configure(const Attributes& attributes) {
  label_ = Sibling<Text>();
  attributes.Read("countFps", countFps_);
  attributes.Read("duration", duration_);
  attributes.Read("groupDigits", groupDigits_);
  if (countFps_ <= 0) attributes.Fail("countFps must be positive");
}

void NumberCounter::SetText(std::string_view text) {
  counting_.Cancel();
  label_->SetText(text);
}

void NumberCounter::Count(int startValue, int endValue, CounterTextType type, Action onDone) {
  // A count that is cut short by one with nothing to do must not leave its half-way number.
  if (IsCounting() && startValue == endValue) label_->SetText(Format(endValue, type));
  counting_.Cancel();
  finalText_ = Format(endValue, type);
  counting_ = Run(Counting(startValue, endValue, type, std::move(onDone)));
}

// Ends on the final number instead of a half-way one; the callback of the cut count is dropped.
void NumberCounter::OnDisable() {
  if (IsCounting()) SetText(finalText_);
}

Task<> NumberCounter::Counting(int startValue, int endValue, CounterTextType type, Action onDone) {
  // At least one step, so a zero duration jumps straight to the end and does not divide by zero.
  const double steps = std::max(1.0, static_cast<double>(countFps_) * duration_);
  // Rounded up, so the count may end early: 0 to 100 at 30 steps moves by 4 and takes 25.
  const double step = std::ceil(std::abs(static_cast<double>(endValue) - startValue) / steps);
  for (double value = startValue; value != endValue;) {
    value = startValue < endValue ? std::min<double>(value + step, endValue) : std::max<double>(value - step, endValue);
    label_->SetText(Format(static_cast<int>(value), type));
    co_await Delay(1.0 / countFps_);
  }
  co_await Delay(kRestBeforeCallback);
  if (onDone) onDone();
}

std::string NumberCounter::Format(int value, CounterTextType type) const {
  std::string number = groupDigits_ ? WithSeparators(value) : std::to_string(value);
  switch (type) {
    case CounterTextType::Percentage: return number + "%";
    case CounterTextType::xFront: return "x" + number;
    case CounterTextType::PlusFront: return "+" + number;
    case CounterTextType::Time_mm_ss: return fmt::format("{:02}:{:02}", value / 60, value % 60);
    case CounterTextType::Integer: break;
  }
  return number;
}

}  // namespace qf::ui
