#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qf::inline engine {

/// Plays animations that are written in a template: named states of keyframed tracks. See docs/canvas.md.
/// It stands still while disabled or inactive. A state that plays by itself starts afresh each time it is enabled.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  bool HasStates() const;
  bool HasState(std::string_view name) const;

  /// Plays a state (with no name, the first) from its start, whose pose is taken at once. `onEnd` is dropped when
  /// another state is played before the end.
  void Play(std::string_view state = {}, Action onEnd = {});
  /// The same from its end to its start, once.
  void PlayBackwards(std::string_view state = {}, Action onEnd = {});
  /// Plays the state that names this trigger, or else the state of this name.
  void SetTrigger(std::string_view trigger);
  /// Stops where it stands.
  void Stop();
  /// Undoes every state, and takes the first frame of the one that plays by itself (which plays again) or the first.
  void Rebind();

  bool IsPlaying() const { return playing_; }
  /// The state that is playing or was played last.
  bool IsInState(std::string_view name) const;
  /// From 0 at the state's start to 1 at its end.
  float NormalizedTime() const;
  void SetNormalizedTime(float time);

  /// A state that does not loop has reached its end; gives its name.
  Signal<const std::string&> Ended;
  /// An <event> has been passed; gives its name.
  Signal<const std::string&> EventReached;

  void EndActivities() override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Binding;
  struct Track;
  struct State;

  State ReadState(const Attributes& source);
  void ReadIdleMotions(const Attributes& source);
  std::size_t Bind(const Attributes& source, Node& node, std::string_view name);
  void ReadTracks(const Attributes& source, State& state);
  const State* FindState(std::string_view name) const;
  const State* AutoState() const;
  void Begin(std::string_view name, bool backwards, Action onEnd);
  void Begin(const State& state, bool backwards, Action onEnd);
  void Pose();
  void RaiseEvents(double from, double to);
  void Finish();

  std::vector<Binding> bindings_;
  std::vector<State> states_;
  const State* current_ = nullptr;
  Action onEnd_;
  double time_ = 0;
  /// Tells that a listener has played another state meanwhile.
  int playCount_ = 0;
  bool playing_ = false;
  bool backwards_ = false;
  bool unscaled_ = false;
};

}  // namespace qf::inline engine
