/*
 * Computes eased progress and finds eases by name. Evaluate splits an Ease number into a family
 * and a form, bends the time for the form, and leaves the shape to Accelerate. ParseEase builds
 * the same number from the two name tables, so the enums and tables must keep one common order.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace qf::inline engine {
namespace {

// Evaluate casts to these by position. OutBack is 26 in Ease: less one for Linear that is 25, and
// 25 / 3 = 8 is Back, 25 % 3 = 1 is Out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce, Flash };
enum class Form { In, Out, InOut };

constexpr std::array<std::string_view, 11> kFamilyNames = {"Sine", "Quad",    "Cubic", "Quart",  "Quint", "Expo",
                                                           "Circ", "Elastic", "Back",  "Bounce", "Flash"};
constexpr std::array<std::string_view, 3> kFormNames = {"In", "Out", "InOut"};
constexpr int kFormCount = kFormNames.size();

constexpr float kElasticPeriod = 0.3f;
// Each half of an InOut ease covers half the way, so it has to overshoot further to look the same.
constexpr float kInOutOvershootGain = 1.525f;

// A dropped ball: four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  // The arcs meet the floor, where the result is 1, at x = 1, 2, 2.5 and 2.75, so t = 1 lands
  // exactly on the last contact.
  constexpr float kSpan = 2.75f;
  const float x = t * kSpan;
  const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1 / 4.f);
  if (x < 2.5f) return arc(2.25f, 1 / 16.f);
  return arc(2.625f, 1 / 64.f);
}

// The In form of a family; the other two forms mirror it.
float Accelerate(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
    case Family::Flash: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    // At t = 0 this is about 0.001 rather than 0; the early returns in Evaluate supply the exact
    // ends.
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    // Negative until t passes overshoot / (overshoot + 1), about 0.63 by default, yet 1 at t = 1
    // for whatever overshoot.
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - Bounce(1 - t);
  }
  return t;
}

// A triangle wave between 0 and 1. A count of 4 makes 3 sweeps: up to 1 at a third, back to 0 at
// two thirds, and up again. Counts below 3 give a single sweep.
float Sweep(float t, float count) {
  const float sweeps = 2 * std::floor((std::max(count, 1.f) - 1) / 2) + 1;
  return 1 - std::abs(1 - std::fmod(t * sweeps, 2.f));
}

}  // namespace

float Evaluate(Ease ease, float t, float strength) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // Must come before the split below, as plain Flash lies past the last family and has no form.
  if (ease == Ease::Flash) return Sweep(t, strength);

  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / kFormCount);
  if (family == Family::Flash) t = Sweep(t, strength);
  switch (static_cast<Form>(index % kFormCount)) {
    case Form::In: return Accelerate(family, t, strength);
    case Form::Out: return 1 - Accelerate(family, 1 - t, strength);
    case Form::InOut: break;
  }
  strength *= kInOutOvershootGain;
  // The second half is the first turned about the middle: InOutQuad gives 0.125 at 0.25 and 0.875
  // at 0.75.
  return t < 0.5f ? Accelerate(family, 2 * t, strength) / 2 : 1 - Accelerate(family, 2 - 2 * t, strength) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  if (name == "Flash") return Ease::Flash;
  for (int form = 0; form < kFormCount; ++form) {
    // "InOutSine" also starts with "In", but "OutSine" is no family, so the loop goes on to the
    // InOut form.
    if (!name.starts_with(kFormNames[form])) continue;
    const auto family = std::ranges::find(kFamilyNames, name.substr(kFormNames[form].size()));
    if (family != kFamilyNames.end()) return static_cast<Ease>(1 + (family - kFamilyNames.begin()) * kFormCount + form);
  }
  return std::nullopt;
}

}  // namespace qf::inline engine
