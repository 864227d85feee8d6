#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/property.h"
#include "engine/tween/tween.h"

namespace qf::inline engine {

/// What a `Tween` names: its settings, and how to show any moment of it. Private to this folder.
struct TweenState {
  enum class Path { Straight, Jump, Punch, Shake };

  /// A tween inside a sequence.
  struct Step {
    double at;
    TweenState* tween;
  };

  bool IsAlive() const { return !ended && targetLife.IsAlive() && ownerLife.IsAlive(); }
  bool IsSequence() const { return !property && !apply; }
  bool IsEndless() const { return loops < 0; }
  /// Of all passes, without the delay.
  double Length() const;

  /// Shows the moment `time` seconds after the delay, running the callbacks on the way there if it lies ahead.
  void Seek(double time);
  /// Back to the start, without callbacks, ready to be played again.
  void Rewind();
  /// Settles where the path starts and ends; the property is read only if nothing gave a start value.
  void Resolve();
  void Write(Channels value);
  void Notify(const Action& callback) const;

  std::uint32_t slot = 0;
  std::uint32_t serial = 0;

  Object* target = nullptr;
  Lifetime targetLife;
  Lifetime ownerLife;
  std::string tag;

  /// A tween drives a property or a function, or else is a sequence (a callback being an empty one).
  const Property* property = nullptr;
  std::function<void(float)> apply;
  std::vector<Step> steps;
  double lastStepAt = 0;

  Path path = Path::Straight;
  Channels start;
  /// For a punch or a shake, the size of its first swing.
  Channels end;
  /// Of a jump's arcs; for a punch, how far it swings back.
  float power = 0;
  /// Arcs or swings.
  int count = 1;
  std::uint64_t seed = 0;

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float easeStrength = kDefaultOvershoot;
  Curve curve;
  bool relative = false;
  bool shortestWay = false;
  bool unscaled = false;
  Action onStart, onUpdate, onLoop, onComplete, onKill;

  /// Seconds on the runner's clock, the delay included.
  double elapsed = 0;
  double position = 0;
  std::int64_t pass = 0;
  bool hasStart = false;
  bool resolved = false;
  bool started = false;
  bool completed = false;
  /// Keeps a callback that completes its own tween from doing so without end.
  bool completing = false;
  bool paused = false;
  bool nested = false;
  bool ended = false;

 private:
  bool IsBackwardPass() const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
  float Eased(float share) const;
  /// Shows that share of the current pass.
  void Show(float share);
  void ShowSteps(double time);
  void RewindSteps();
  Channels Swing(int index) const;
};

}  // namespace qf::inline engine
