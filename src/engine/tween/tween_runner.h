#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/tween/tween_state.h"

namespace qf::inline engine {

/// Owns every tween and moves them on each frame. States are used again, and are released only between ticks, so a
/// callback can end any tween, its own included. Private to this folder.
class TweenRunner final : public System {
 public:
  TweenRunner() : System(Phase::Animation) {}

  /// A new running tween that ends with `owner`.
  static TweenState& Create(Lifetime owner, float duration);
  static Tween HandleOf(const TweenState& state) { return {state.slot, state.serial}; }
  /// None once it has ended.
  static TweenState* Find(Tween tween);
  /// Calls `action` on the running tweens of that target or owner, newest first.
  static void ForEach(const Object* object, std::string_view tag, const std::function<void(Tween)>& action);

  void Tick() override;

 private:
  void Advance(TweenState& state);
  void Sweep();
  void Release(TweenState& state);

  std::vector<std::unique_ptr<TweenState>> slots_;
  std::vector<TweenState*> spare_;
  /// In order of creation, so that the newer of two tweens of a property wins.
  std::vector<TweenState*> running_;
  std::vector<TweenState*> finished_;
};

}  // namespace qf::inline engine
