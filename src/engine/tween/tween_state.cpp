/*
 * Turns a moment in time into a value on the target. Seek finds the pass and the share of it, Show
 * eases that share and follows the path, and Write hands over the result; a sequence passes the
 * time on to the Seek of its steps. Callbacks may end the tween or destroy its target, so life is
 * checked again after them.
 */
#include "engine/tween/tween_state.h"

#include <limits>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace qf::inline engine {
namespace {

constexpr double kTolerance = Delay::kTolerance;
/// A pass shorter than a frame is not played many times over to catch up.
constexpr std::int64_t kMaxPassesAtOnce = 64;
/// How far a shake's swing may stray from straight back, and how much it may fall short.
constexpr float kShakeScatterDegrees = 70;
constexpr float kShakeMinShare = 0.6f;

}  // namespace

// Infinity keeps an endless tween from ever counting as at its end.
double TweenState::Length() const { return IsEndless() ? std::numeric_limits<double>::infinity() : duration * loops; }

// Tests the lifetimes and not `ended`, because onComplete and onKill run after that is set.
void TweenState::Notify(const Action& callback) const {
  if (callback && targetLife.IsAlive() && ownerLife.IsAlive()) log::Guarded("a tween's callback", callback);
}

void TweenState::Resolve() {
  if (resolved) return;
  resolved = true;
  if (property && !hasStart) start = property->get(*target);
  if (relative) end = start + end;
  // From 350 to 10 the remainder of -340 is 20, so the end becomes 370. This comes after
  // `relative`, which settles the end.
  if (shortestWay) end.x = start.x + std::remainder(end.x - start.x, 360.0f);
}

void TweenState::Write(Channels value) {
  if (property) {
    property->set(*target, value);
  } else if (apply) {
    apply(value.x);
  }
}

void TweenState::Seek(double time) {
  if (!started) {
    started = true;
    Notify(onStart);
    if (!IsAlive()) return;
    Resolve();
  }
  const bool atEnd = time >= Length() - kTolerance;
  position = atEnd ? Length() : time;

  // With a duration of 0.5, position 1.3 lies in pass 2 at share 0.6. At the very end the division
  // would give one pass too many, hence `loops - 1`.
  std::int64_t goal = duration > 0 ? static_cast<std::int64_t>(position / duration) : 0;
  if (atEnd) goal = loops - 1;
  if (goal < pass || goal - pass > kMaxPassesAtOnce) pass = goal;
  while (pass < goal) {
    Show(1);
    if (IsAlive()) Notify(onLoop);
    if (!IsAlive()) return;
    // A yoyo's forward pass leaves its steps played, for the backward pass to take them back.
    if (loopType != LoopType::Yoyo || IsBackwardPass()) RewindSteps();
    ++pass;
  }

  Show(atEnd || duration <= 0 ? 1 : static_cast<float>(position / duration - static_cast<double>(pass)));
  if (IsAlive()) Notify(onUpdate);
  if (!atEnd || completed || !IsAlive()) return;

  completed = true;
  // The loop above stops before the last pass, so its onLoop is called here.
  Notify(onLoop);
  // Ended first, so that the callback finds it over and can start the next one in its place.
  if (!nested) ended = true;
  Notify(onComplete);
  if (!nested) Notify(onKill);
}

float TweenState::Eased(float share) const {
  return curve.Empty() ? Evaluate(ease, share, easeStrength) : curve.Evaluate(share * curve.EndTime());
}

void TweenState::Show(float share) {
  if (IsBackwardPass()) share = 1 - share;
  if (IsSequence()) return ShowSteps(duration * Clamp01(Eased(share)));

  if (path == Path::Punch || path == Path::Shake) {
    const float swings = share * static_cast<float>(count);
    // At share 1 the index would be `count`, one past the last swing.
    const int swing = std::min(static_cast<int>(swings), count - 1);
    const float progress = Eased(swings - static_cast<float>(swing));
    return Write(share >= 1 ? start : start + Lerp(Swing(swing), Swing(swing + 1), progress));
  }

  const float progress = Eased(share);
  Channels value = progress == 1 ? end : Lerp(start, end, progress);
  if (loopType == LoopType::Incremental) value = value + (end - start) * static_cast<float>(pass);
  if (path == Path::Jump) {
    // With 2 jumps, progress 0.25 gives arc 0.5 and the full `power`; at progress 1 the arc is 0,
    // so it lands on `end`.
    const float arc = std::fmod(Clamp01(progress) * static_cast<float>(count), 1.0f);
    value.y += power * 4 * arc * (1 - arc);
  }
  Write(value);
}

Channels TweenState::Swing(int index) const {
  if (index == 0 || index == count) return {};
  const bool back = index % 2 == 0;
  // Odd swings go out and even ones back, shrinking: 4 swings at power 0.5 give 1, -0.375, 0.5 and
  // 0.
  const float size = (back ? -power : 1) * (1 - static_cast<float>(index - 1) / static_cast<float>(count));
  if (path == Path::Punch) return end * size;
  Random random(seed + index);
  const Vec2 swing = end.AsVector() * (size * random.Range(kShakeMinShare, 1.0f));
  const bool isPlanar = end.y != 0;
  return isPlanar ? Rotated(swing, random.Range(-kShakeScatterDegrees, kShakeScatterDegrees)) : swing;
}

void TweenState::ShowSteps(double time) {
  // By index, because a callback may add steps. Going back, the earlier of two tweens of a property has the last word.
  for (std::size_t i = steps.size(); i-- > 0 && IsAlive();) {
    const auto [at, step] = steps[i];
    const double local = std::max(time - at, 0.0);
    if (step->started && step->IsAlive() && local < step->position - kTolerance) step->Seek(local);
  }
  for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
    const auto [at, step] = steps[i];
    // Relies on the steps being in order of `at`.
    if (time < at - kTolerance) break;
    const double local = std::clamp(time - at, 0.0, step->Length());
    // An unstarted step is played even at local time 0, or callbacks, which have no length, would
    // never run.
    if (step->IsAlive() && (!step->started || local > step->position)) step->Seek(local);
  }
}

void TweenState::RewindSteps() {
  for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
}

void TweenState::Rewind() {
  if (!started || !IsAlive()) return;
  started = completed = false;
  position = 0;
  pass = 0;
  RewindSteps();
  // `resolved` stays set, so a replay uses the same start and end.
  if (resolved) Write(start);
}

}  // namespace qf::inline engine
