/*
 * Turns keyframe text into keys sorted by time and reads values between them. Parse cuts the text
 * at its commas, ParseKey reads each piece, and one bad piece fails the whole text. The
 * constructor sorts, which the binary searches in Held and Evaluate depend on.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qf::inline engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Takes a number off the front of `text`.
std::optional<float> TakeNumber(std::string_view& text) {
  text = Trimmed(text);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also accepts "inf" and "nan", which would spoil the sorting and blending.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  text = Trimmed(text.substr(end - text.data()));
  return number;
}

// `key` holds the time and the ease to use when the text gives none.
std::optional<Keyframe> ParseKey(std::string_view text, Keyframe key) {
  std::optional<float> number = TakeNumber(text);
  // Only a colon tells whether the first number was a time: "0.3: 1.2 OutQuad" reads 0.3, then
  // 1.2, and leaves "OutQuad".
  if (number && text.starts_with(':')) {
    key.time = *number;
    text.remove_prefix(1);
    number = TakeNumber(text);
  }
  const std::optional<Ease> ease = text.empty() ? key.ease : ParseEase(text);
  if (!number || !ease) return std::nullopt;
  return Keyframe{key.time, *number, *ease};
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys of equal time keep their written order and the last of them wins once that
  // time is reached.
  std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

std::optional<Curve> Curve::Parse(std::string_view text, Ease ease) {
  const auto gaps = std::ranges::count(text, ',');
  std::vector<Keyframe> keys;
  for (int i = 0; i <= gaps; ++i) {
    const size_t comma = text.find(',');
    // Two commas give times 0, 0.5 and 1; a lone key sits at 0, which avoids dividing by zero.
    const float evenTime = gaps == 0 ? 0 : static_cast<float>(i) / static_cast<float>(gaps);
    const std::optional<Keyframe> key = ParseKey(text.substr(0, comma), {evenTime, 0, ease});
    if (!key) return std::nullopt;
    keys.push_back(*key);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  return Curve(std::move(keys));
}

float Curve::Held(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
  return (next == keys_.begin() ? next : next - 1)->value;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
  if (next == keys_.begin()) return next->value;
  const Keyframe& previous = *(next - 1);
  if (next == keys_.end()) return previous.value;
  // The search ensures previous.time <= time < next->time, so the divisor is above zero. Going
  // from 0 at time 0 to 1.2 at 0.3 with OutQuad, time 0.15 gives progress 0.75 and value 0.9.
  const float progress = engine::Evaluate(next->ease, (time - previous.time) / (next->time - previous.time));
  return previous.value + (next->value - previous.value) * progress;
}

}  // namespace qf::inline engine
