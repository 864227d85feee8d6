/*
 * Plays named states, each a set of curves that drive properties of nodes, with events on the way
 * and an action at the end. Configure reads the states and ties each track to a binding, which
 * remembers the property's resting value. Begin selects a state and poses it at once; Update then
 * advances the time, poses, raises events, and wraps or finishes. Event listeners may start or
 * stop a play in the middle of this, which is noticed by comparing playCount_ before and after.
 */
#include "engine/tween/animator.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/tween/curve.h"
#include "engine/tween/property.h"

namespace qf::inline engine {

QF_COMPONENT(Animator);

namespace {

/// How a key's value is meant.
enum class Blend { Absolute, Offset, Factor, Switch };

struct TrackKind {
  std::string_view name;
  const Property* property;
  Blend blend;
};

// With a key of 0.5, an offset takes an x resting at 100 to 100.5, a factor takes a scale of 2 to
// 1, and an absolute alpha is simply 0.5. A switch reads the curve through Held instead of
// Evaluate.
constexpr TrackKind kTrackKinds[] = {
    {"x", &property::kAnchoredX, Blend::Offset},       {"y", &property::kAnchoredY, Blend::Offset},
    {"rotation", &property::kRotation, Blend::Offset}, {"tiltX", &property::kTiltX, Blend::Offset},
    {"tiltY", &property::kTiltY, Blend::Offset},       {"scale", &property::kScale, Blend::Factor},
    {"scaleX", &property::kScaleX, Blend::Factor},     {"scaleY", &property::kScaleY, Blend::Factor},
    {"width", &property::kWidth, Blend::Absolute},     {"height", &property::kHeight, Blend::Absolute},
    {"alpha", &property::kAlpha, Blend::Absolute},     {"fill", &property::kFill, Blend::Absolute},
    {"active", &property::kActive, Blend::Switch},
};

constexpr float kDefaultIdlePeriod = 1.6f;
constexpr float kFullTurn = 360;

Ease ReadEase(const Attributes& source) {
  const std::optional<Ease> ease = ParseEase(source.String("ease", "InOutSine"));
  if (!ease) source.Fail("unknown ease");
  return *ease;
}

float ReadDuration(const Attributes& source, float fallback) {
  const float duration = source.Float("duration", fallback);
  if (!(duration > 0)) source.Fail("the duration must be above 0");
  return duration;
}

}  // namespace

/// One property of one object, shared by the tracks that drive it.
struct Animator::Binding {
  // The object may go before the animator does, so callers test this before using the methods
  // below.
  Handle<Object> target;
  const Property* property;
  Blend blend;
  Channels rest;
  /// What the property read after the last write.
  float written;

  /// Code or a layout may have placed the node since; offsets then count from there.
  void FollowOutsideMoves() {
    // With rest at 100 and an offset of 10, the last write was 110; if a layout has since put the
    // node at 150, rest becomes 150.
    const float present = property->get(*target).x;
    if (blend == Blend::Offset && present != written) rest = present;
  }

  void Write(Channels value) {
    property->set(*target, value);
    // Read back and not copied from the value: a setter that rounds would otherwise look like an
    // outside move next time.
    written = property->get(*target).x;
  }

  void Apply(float value) {
    FollowOutsideMoves();
    if (blend == Blend::Offset) return Write(rest.x + value);
    // A node that the template scales to nothing is one that an animation is to bring in.
    if (blend == Blend::Factor) return Write((rest.x == 0 ? Channels(1, 1) : rest) * value);
    Write(value);
  }
};

struct Animator::Track {
  // An index and not a pointer, since Bind goes on appending to the bindings.
  std::size_t binding;
  Curve curve;
  double start;
  double duration;
  bool repeats = false;
};

struct Animator::State {
  struct Event {
    double time;
    std::string name;
  };

  std::string name;
  std::string trigger;
  std::string next;
  double duration = 0;
  bool loops = false;
  bool playsByItself = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Configure(const Attributes& attributes) {
  attributes.Read("unscaled", unscaled_);
  // Read before the named states, so that Idle stands first and AutoState prefers it.
  ReadIdleMotions(attributes);
  const std::vector<const Attributes*> sources = attributes.Data("state");
  for (const Attributes* source : sources) states_.push_back(ReadState(*source));
  // A second pass, so that a state may name one that is declared after it.
  for (const Attributes* source : sources) {
    if (source->Has("next") && !HasState(source->String("next"))) source->Fail("the next state does not exist");
  }
}

void Animator::ReadIdleMotions(const Attributes& source) {
  // The length is endless, so the state as a whole does not wrap; each of its tracks repeats by
  // its own period instead.
  State idle{.name = "Idle", .duration = std::numeric_limits<double>::infinity(), .playsByItself = true};
  const double phase = source.Float("phase");
  const auto add = [&](std::string_view property, Curve curve, double period) {
    // A positive phase puts the track part way through at time 0: 0.25 with a period of 2 gives a
    // start of -0.5, and 0.5 / 2 = 0.25.
    idle.tracks.push_back({Bind(source, GetNode(), property), std::move(curve), -phase * period, period, true});
  };
  const auto addWave = [&](std::string_view name, std::string_view property, auto makeCurve) {
    if (!source.Has(name)) return;
    const std::vector<float> values = source.Floats(name);
    const float period = values.size() > 1 ? values[1] : kDefaultIdlePeriod;
    if (values.empty() || values.size() > 2 || !(period > 0))
      source.Fail(std::string(name) + " takes an amount and a period");
    add(property, makeCurve(values[0]), period);
  };
  const auto fromOne = [](float peak) { return Curve{{0, 1}, {0.5f, peak}, {1, 1}}; };
  const auto bothWays = [](float peak) {
    return Curve{{0, 0}, {0.25f, peak, Ease::OutSine}, {0.75f, -peak}, {1, 0, Ease::InSine}};
  };
  addWave("pulse", "scale", fromOne);
  addWave("blink", "alpha", fromOne);
  addWave("bob", "y", bothWays);
  addWave("sway", "rotation", bothWays);
  if (const float speed = source.Float("spin"); speed != 0) {
    // The speed is in degrees per second: -90 turns to -360 in 360 / 90 = 4 seconds, where the
    // repeat goes on from the same angle.
    add("rotation", {{0, 0}, {1, std::copysign(kFullTurn, speed), Ease::Linear}}, kFullTurn / std::abs(speed));
  }
  if (!idle.tracks.empty()) states_.push_back(std::move(idle));
}

Animator::State Animator::ReadState(const Attributes& source) {
  State state{source.String("name"), source.String("trigger"), source.String("next"), ReadDuration(source, 1),
              source.Bool("loop")};
  state.playsByItself = source.Bool("auto", state.loops && state.trigger.empty());
  ReadTracks(source, state);
  for (const Attributes* track : source.Data("track")) ReadTracks(*track, state);
  // Pose applies tracks in this order and the last write wins, so a later start overrides an
  // earlier one. Equal starts keep the order in which they were read.
  std::ranges::stable_sort(state.tracks, {}, &Track::start);
  for (const Attributes* event : source.Data("event")) {
    state.events.push_back({event->Float("time"), event->Required("name")});
  }
  return state;
}

void Animator::ReadTracks(const Attributes& source, State& state) {
  Node* node = source.Has("node") ? GetNode().Find(source.String("node")) : &GetNode();
  if (!node) source.Fail("no node \"" + source.String("node") + "\" to animate");
  const float start = source.Float("start");
  // Without a duration of its own, a track lasts to the end of the state: a start of 0.5 in a
  // state of 2 seconds leaves 1.5.
  const float duration = ReadDuration(source, static_cast<float>(state.duration) - start);
  const Ease ease = ReadEase(source);
  for (const TrackKind& kind : kTrackKinds) {
    if (!source.Has(kind.name)) continue;
    std::optional<Curve> curve = Curve::Parse(source.String(kind.name), ease);
    if (!curve || curve->EndTime() > 1) {
      source.Fail(std::string(kind.name) +
                  " takes keys such as \"0, 1\" or \"0: 0, 0.4: 1 OutBack\", timed from 0 to 1");
    }
    state.tracks.push_back({Bind(source, *node, kind.name), std::move(*curve), start, duration});
  }
}

std::size_t Animator::Bind(const Attributes& source, Node& node, std::string_view name) {
  const TrackKind& kind = *std::ranges::find(kTrackKinds, name, &TrackKind::name);
  const Property* property = kind.property;
  Object* target = &node;
  if (property == &property::kFill) {
    target = node.Get<Image>();
  } else if (property == &property::kAlpha) {
    target = node.Get<CanvasGroup>();
    if (target) property = &property::kGroupAlpha;
    if (!target) target = node.Get<Drawable>();
  }
  if (!target) source.Fail("\"" + node.Name() + "\" has nothing with " + std::string(name) + " to animate");

  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    // Tracks share a binding even across states. Two bindings of one offset property would each
    // take the other's writes for outside moves.
    if (bindings_[i].target.Get() == target && bindings_[i].property == property) return i;
  }
  const Channels rest = property->get(*target);
  bindings_.push_back({target, property, kind.blend, rest, rest.x});
  return bindings_.size() - 1;
}

bool Animator::HasStates() const { return !states_.empty(); }
bool Animator::HasState(std::string_view name) const { return FindState(name) != nullptr; }
bool Animator::IsInState(std::string_view name) const { return current_ && current_->name == name; }
float Animator::NormalizedTime() const { return current_ ? static_cast<float>(time_ / current_->duration) : 0; }

const Animator::State* Animator::FindState(std::string_view name) const {
  const auto state = name.empty() ? states_.begin() : std::ranges::find(states_, name, &State::name);
  return state == states_.end() ? nullptr : &*state;
}

const Animator::State* Animator::AutoState() const {
  const auto state = std::ranges::find(states_, true, &State::playsByItself);
  return state == states_.end() ? nullptr : &*state;
}

void Animator::Play(std::string_view state, Action onEnd) { Begin(state, false, std::move(onEnd)); }
void Animator::PlayBackwards(std::string_view state, Action onEnd) { Begin(state, true, std::move(onEnd)); }

void Animator::SetTrigger(std::string_view trigger) {
  const auto state = std::ranges::find(states_, trigger, &State::trigger);
  // A trigger that no state claims is tried as a state's name.
  if (state == states_.end()) return Play(trigger);
  Begin(*state, false, {});
}

void Animator::Begin(std::string_view name, bool backwards, Action onEnd) {
  if (const State* state = FindState(name)) return Begin(*state, backwards, std::move(onEnd));
  log::Error("{} has no animation \"{}\"", GetNode().Path(), name);
  // Whoever waits for the end, such as a popup that is closing, must not hang.
  if (onEnd) onEnd();
}

void Animator::Begin(const State& state, bool backwards, Action onEnd) {
  ++playCount_;
  current_ = &state;
  playing_ = true;
  backwards_ = backwards;
  // An action still waiting from the play before is dropped without being called.
  onEnd_ = std::move(onEnd);
  SetNormalizedTime(backwards ? 1 : 0);
}

void Animator::SetNormalizedTime(float time) {
  if (!current_) current_ = FindState({});
  if (!current_) return;
  // An endless state has no length to take a share of, so it goes to its beginning.
  time_ = std::isfinite(current_->duration) ? Clamp01(time) * current_->duration : 0;
  Pose();
}

void Animator::Stop() {
  ++playCount_;
  playing_ = false;
  onEnd_ = {};
}

void Animator::Rebind() {
  for (Binding& binding : bindings_) {
    if (!binding.target) continue;
    // Moves made since the last write are taken into rest first, or the node would jump back.
    binding.FollowOutsideMoves();
    binding.Write(binding.rest);
  }
  if (const State* state = AutoState()) return Begin(*state, false, {});
  Stop();
  current_ = nullptr;
  SetNormalizedTime(0);
}

void Animator::EndActivities() {
  Component::EndActivities();
  Stop();
}

void Animator::OnEnable() {
  const State* state = AutoState();
  // Another state that is still playing goes on, as does this one when it runs backwards or has an
  // action waiting. Otherwise the automatic state starts afresh.
  if (state && (!playing_ || (current_ == state && !backwards_ && !onEnd_))) Begin(*state, false, {});
}

void Animator::Pose() {
  const std::vector<Track>& tracks = current_->tracks;
  for (auto track = tracks.begin(); track != tracks.end(); ++track) {
    double share = (time_ - track->start) / track->duration;
    // Only the fraction is kept, below zero too: 1.25 gives 0.25 and -0.25 gives 0.75.
    if (track->repeats) share -= std::floor(share);
    // Before its start, a track yields to an earlier one of the same property.
    if (share < 0 && std::ranges::find(tracks.begin(), track, track->binding, &Track::binding) != track) continue;
    Binding& binding = bindings_[track->binding];
    if (!binding.target) continue;
    const auto time = static_cast<float>(share);
    binding.Apply(binding.blend == Blend::Switch ? track->curve.Held(time) : track->curve.Evaluate(time));
  }
}

void Animator::Update() {
  if (!playing_) return;
  const double step = unscaled_ ? Time::UnscaledDelta() : Time::Delta();
  const double before = time_;
  const double length = current_->duration;
  time_ += backwards_ ? -step : step;
  const bool atEnd = backwards_ ? time_ <= Delay::kTolerance : time_ >= length - Delay::kTolerance;
  const bool wraps = atEnd && current_->loops && !backwards_;
  if (wraps) {
    // At 1.9 of 2 seconds, a step of 0.3 reaches 2.2 and wraps to 0.2. The maximum covers an end
    // met within the tolerance, where the difference is just below zero.
    time_ = std::fmod(std::max(time_ - length, 0.0), length);
  } else if (atEnd) {
    time_ = backwards_ ? 0 : length;
  }

  const int playCount = playCount_;
  Pose();
  // The range includes its start and not its end, so an event on the boundary of two frames falls
  // to one of them. At the end of the state it is unbounded, which lets through an event timed
  // exactly there.
  if (!backwards_) RaiseEvents(before, atEnd ? std::numeric_limits<double>::infinity() : time_);
  if (wraps && playCount == playCount_) RaiseEvents(0, time_);
  if (atEnd && !wraps && playCount == playCount_) Finish();
}

void Animator::RaiseEvents(double from, double to) {
  const int playCount = playCount_;
  for (const State::Event& event : current_->events) {
    if (event.time >= from && event.time < to && playCount == playCount_) EventReached(event.name);
  }
}

void Animator::Finish() {
  const State& state = *current_;
  // Taken out before anything else runs, because Begin overwrites onEnd_ when the next state
  // starts.
  const Action onEnd = std::exchange(onEnd_, {});
  playing_ = false;
  // The next state starts before the callbacks, so a play that one of them begins replaces it and
  // not the other way round.
  if (!backwards_ && !state.next.empty()) Play(state.next);
  Ended(state.name);
  if (onEnd) onEnd();
}

}  // namespace qf::inline engine
