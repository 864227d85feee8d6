/*
 * Carries out the calls on Tween handles. A handle holds just a slot and a serial, so each call
 * asks TweenRunner for the state behind it and changes nothing when there is none. Settings write
 * fields of that state, sequence calls file other tweens as timed steps in it, and control calls
 * seek or end it. The calls in namespace tween apply the same controls to the tweens that match an
 * object and tag.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/tween_runner.h"

namespace qf::inline engine {
namespace {

// Gives the handle back even when no state was found, so a chain of settings runs through
// harmlessly on an ended tween.
template <class Change>
Tween Edit(Tween tween, Change change) {
  if (TweenState* state = TweenRunner::Find(tween)) change(*state);
  return tween;
}

// T is deduced from both the field and the value, so their types must match exactly; that is why
// Delay picks between its float and 0.0, which yields a double.
template <class T>
Tween Set(Tween tween, T TweenState::*setting, T value) {
  return Edit(tween, [&](TweenState& state) { state.*setting = std::move(value); });
}

// Writes to the target during setup, so the jump shows even when a delay is still to come.
void StartFrom(TweenState& state, Channels start) {
  state.start = start;
  state.hasStart = true;
  state.Write(start);
}

void AddStep(TweenState& sequence, double at, Tween tween) {
  TweenState* step = TweenRunner::Find(tween);
  if (!step) return;
  // Nesting is allowed once, so a step has a single parent, and a sequence cannot contain itself.
  if (!sequence.IsSequence() || step == &sequence || step->nested || step->started) {
    return log::Error("Only a sequence takes steps, and only tweens that have not started");
  }
  // An endless step would leave the sequence without a finite duration.
  if (step->IsEndless()) {
    log::Error("A tween inside a sequence cannot loop for ever; it plays once");
    step->loops = 1;
  }
  step->nested = true;
  // The delay becomes part of the step's place: added at 1 with a delay of 0.5 it starts at 1.5,
  // and with a length of 2 it stretches the sequence to at least 3.5. A delay set afterwards would
  // not move it.
  at = std::max(at, 0.0) + step->delay;
  // upper_bound puts a step behind those of equal time, so they stay in the order they were added.
  sequence.steps.insert(std::ranges::upper_bound(sequence.steps, at, {}, &TweenState::Step::at), {at, step});
  sequence.duration = std::max(sequence.duration, at + step->Length());
}

// A callback is a tween of zero duration that calls it on completion, so it is sorted in like any
// other step.
void AddCallback(TweenState& sequence, double at, Action callback) {
  TweenState& step = TweenRunner::Create(sequence.targetLife, 0);
  step.onComplete = std::move(callback);
  AddStep(sequence, at, TweenRunner::HandleOf(step));
}

}  // namespace

Tween Tween::Ease(engine::Ease ease, float strength) const {
  return Set(Set(*this, &TweenState::ease, ease), &TweenState::easeStrength, strength);
}

Tween Tween::Ease(Curve curve) const { return Set(*this, &TweenState::curve, std::move(curve)); }
Tween Tween::Delay(float seconds) const { return Set(*this, &TweenState::delay, seconds > 0 ? seconds : 0.0); }
Tween Tween::Relative() const { return Set(*this, &TweenState::relative, true); }
Tween Tween::ShortestWay() const { return Set(*this, &TweenState::shortestWay, true); }
Tween Tween::Unscaled() const { return Set(*this, &TweenState::unscaled, true); }

Tween Tween::Loops(int count, LoopType type) const {
  return Set(Set(*this, &TweenState::loops, count == 0 ? 1 : count), &TweenState::loopType, type);
}

Tween Tween::From() const {
  return Edit(*this, [](TweenState& state) {
    state.Resolve();
    // Swaps the ends: with a present value of 10 and an end of 50, the target jumps to 50 and
    // plays to 10.
    StartFrom(state, std::exchange(state.end, state.start));
  });
}

// Fills both x and y, so one number serves single-number properties and uniform scales alike.
Tween Tween::From(float start) const { return From(Vec2{start, start}); }

Tween Tween::From(Vec2 start) const {
  return Edit(*this, [start](TweenState& state) { StartFrom(state, start); });
}

Tween Tween::Id(const Object* owner, std::string_view tag) const {
  return Edit(*this, [&](TweenState& state) {
    state.ownerLife = owner ? owner->GetLifetime() : Lifetime{};
    state.tag = tag;
  });
}

Tween Tween::OnStart(Action callback) const { return Set(*this, &TweenState::onStart, std::move(callback)); }
Tween Tween::OnUpdate(Action callback) const { return Set(*this, &TweenState::onUpdate, std::move(callback)); }
Tween Tween::OnLoop(Action callback) const { return Set(*this, &TweenState::onLoop, std::move(callback)); }
Tween Tween::OnComplete(Action callback) const { return Set(*this, &TweenState::onComplete, std::move(callback)); }
Tween Tween::OnKill(Action callback) const { return Set(*this, &TweenState::onKill, std::move(callback)); }

Tween Tween::Append(Tween next) const {
  // Moves the joining point to the end. After steps of 1 and 2 seconds that both start at 0, the
  // next one appended starts at 2.
  if (TweenState* sequence = TweenRunner::Find(*this)) sequence->lastStepAt = sequence->duration;
  return Join(next);
}

Tween Tween::Join(Tween other) const {
  // With the sequence gone, the other tween would otherwise play by itself.
  if (!IsActive()) other.Kill();
  return Edit(*this, [other](TweenState& sequence) { AddStep(sequence, sequence.lastStepAt, other); });
}

Tween Tween::Insert(float time, Tween other) const {
  if (!IsActive()) other.Kill();
  // lastStepAt stays as it was, so a later Join still goes with what was last appended.
  return Edit(*this, [time, other](TweenState& sequence) { AddStep(sequence, time, other); });
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit(*this, [seconds](TweenState& sequence) {
    // A Join after this starts at the beginning of the gap; an Append starts after it.
    sequence.lastStepAt = sequence.duration;
    if (seconds > 0) sequence.duration += seconds;
  });
}

Tween Tween::AppendCallback(Action callback) const {
  return Edit(*this, [&](TweenState& sequence) {
    sequence.lastStepAt = sequence.duration;
    AddCallback(sequence, sequence.duration, std::move(callback));
  });
}

Tween Tween::InsertCallback(float time, Action callback) const {
  return Edit(*this, [&](TweenState& sequence) { AddCallback(sequence, time, std::move(callback)); });
}

bool Tween::IsActive() const { return TweenRunner::Find(*this) != nullptr; }
void Tween::SetPaused(bool paused) const { Set(*this, &TweenState::paused, paused); }

void Tween::Kill() const {
  Edit(*this, [](TweenState& state) {
    // The flag is set before onKill is raised, so a Kill from inside that callback does not raise
    // it again.
    if (!std::exchange(state.ended, true)) state.Notify(state.onKill);
  });
}

void Tween::Complete() const {
  Edit(*this, [](TweenState& state) {
    // An endless tween has no end to seek, so it is cut off after the current pass: in pass 3,
    // loops becomes 4.
    if (state.IsEndless()) state.loops = static_cast<int>(state.pass) + 1;
    // Seeking can run callbacks, and the flag keeps a Complete called from one of them from
    // seeking again.
    if (!std::exchange(state.completing, true)) state.Seek(state.Length());
  });
}

void Tween::Rewind() const {
  // The start value goes back first, so onKill finds the target already restored.
  Edit(*this, [](TweenState& state) { state.Rewind(); }).Kill();
}

namespace tween {

void Kill(Ref<const Object> object, std::string_view tag) { TweenRunner::ForEach(object.Get(), tag, &Tween::Kill); }
void Rewind(Ref<const Object> object, std::string_view tag) { TweenRunner::ForEach(object.Get(), tag, &Tween::Rewind); }

void Complete(Ref<const Object> object, std::string_view tag) {
  // Handles are collected before any is completed, since callbacks may start or end tweens during
  // the walk. They are then completed in the reverse of the order ForEach gave, and one that has
  // ended meanwhile is passed over.
  std::vector<Tween> newestFirst;
  TweenRunner::ForEach(object.Get(), tag, [&newestFirst](Tween tween) { newestFirst.push_back(tween); });
  std::for_each(newestFirst.rbegin(), newestFirst.rend(), std::mem_fn(&Tween::Complete));
}

bool IsTweening(Ref<const Object> object, std::string_view tag) {
  bool found = false;
  TweenRunner::ForEach(object.Get(), tag, [&found](Tween) { found = true; });
  return found;
}

}  // namespace tween
}  // namespace qf::inline engine
