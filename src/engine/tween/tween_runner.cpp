/*
 * Hands out tween states, advances them once a frame and takes them back. Create moves a state
 * from the spare list to the running list, Tick advances those running, and Sweep then resets the
 * dead ones for use again. A handle pairs a slot with a serial, so it stops matching once its
 * state is released.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace qf::inline engine {
namespace {

/// Not reset with the engine, so that a handle left over from one engine names nothing in the next.
std::uint32_t lastSerial = 0;

}  // namespace

TweenState& TweenRunner::Create(Lifetime owner, float duration) {
  TweenRunner& runner = Singleton<TweenRunner>();
  if (runner.spare_.empty()) {
    runner.spare_.push_back(runner.slots_.emplace_back(std::make_unique<TweenState>()).get());
    runner.spare_.back()->slot = static_cast<std::uint32_t>(runner.slots_.size() - 1);
  }
  TweenState& state = *runner.spare_.back();
  runner.spare_.pop_back();
  runner.running_.push_back(&state);
  state.serial = ++lastSerial;
  state.targetLife = state.ownerLife = owner;
  // Negative and NaN durations become 0 as well.
  state.duration = duration > 0 ? duration : 0;
  return state;
}

TweenState* TweenRunner::Find(Tween tween) {
  TweenRunner* runner = FindSingleton<TweenRunner>();
  if (!runner || tween.slot_ >= runner->slots_.size()) return nullptr;
  TweenState& state = *runner->slots_[tween.slot_];
  return state.serial == tween.serial_ && state.IsAlive() ? &state : nullptr;
}

// Walks by index from the end, because `action` may start tweens: these are appended, which could
// invalidate iterators, and are not visited.
void TweenRunner::ForEach(const Object* object, std::string_view tag, const std::function<void(Tween)>& action) {
  TweenRunner* runner = FindSingleton<TweenRunner>();
  if (!runner || !object) return;
  const Lifetime life = object->GetLifetime();
  for (std::size_t i = runner->running_.size(); i-- > 0;) {
    const TweenState& state = *runner->running_[i];
    if (state.nested || !state.IsAlive() || (state.targetLife != life && state.ownerLife != life)) continue;
    if (tag.empty() || tag == state.tag) action(HandleOf(state));
  }
}

void TweenRunner::Tick() {
  // Tweens that callbacks start now wait for the next frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) Advance(*running_[i]);
  Sweep();
}

void TweenRunner::Advance(TweenState& state) {
  if (state.nested || state.paused || !state.IsAlive()) return;
  state.elapsed += state.unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (state.elapsed < state.delay - Delay::kTolerance) return;
  try {
    // The tolerance above can let a tween begin a hair early, so the time is kept from going below
    // 0.
    state.Seek(std::max(state.elapsed - state.delay, 0.0));
  } catch (const std::exception& exception) {
    log::Fault("a tween", exception);
    // Not alive any more, so it is swept after this tick and not tried again.
    state.ended = true;
  }
}

void TweenRunner::Sweep() {
  std::erase_if(running_, [this](TweenState* state) {
    // A nested tween leaves the list without being released, because its sequence still plays it
    // and releases it later.
    if (state->nested) return true;
    if (state->IsAlive()) return false;
    finished_.push_back(state);
    return true;
  });
  // Apart from the above, because dropping a callback's captures can run code that starts tweens.
  for (TweenState* state : finished_) Release(*state);
  finished_.clear();
}

void TweenRunner::Release(TweenState& state) {
  // Steps go first, since the reset below drops the only list of them.
  for (const TweenState::Step& step : state.steps) Release(*step.tween);
  const std::uint32_t slot = state.slot;
  state = {};
  state.slot = slot;
  // Made spare only after the reset, so that a tween started by a dropped capture cannot be given
  // this state halfway.
  spare_.push_back(&state);
}

}  // namespace qf::inline engine
