#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace qf::inline engine {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;

enum class LoopType { Restart, Yoyo, Incremental };

/// Names a running tween; see docs/canvas.md. Every call on an empty or ended one does nothing.
///
/// A tween ends, without any callback, when its target or its owner is destroyed or goes back to a pool. A callback
/// that uses anything but the target should therefore name that thing with `Id`.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Settings, to be chained onto the call that makes the tween.

  /// OutQuad unless set; Linear for sequences and jumps.
  Tween Ease(engine::Ease ease, float strength = kDefaultOvershoot) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  /// `count` is the number of passes, or `kForever`.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// The end value is added to the start value.
  Tween Relative() const;
  /// For rotations: turns by no more than 180 degrees.
  Tween ShortestWay() const;
  /// Jumps to the end value now and plays back to the present one. Comes after `Relative`.
  Tween From() const;
  /// Jumps to this value now and starts from it.
  Tween From(float start) const;
  Tween From(Vec2 start) const;
  /// Ignores the time scale.
  Tween Unscaled() const;
  /// Gives the tween an owner, with which it ends and by which `tween::Kill` finds it.
  Tween Id(const Object* owner, std::string_view tag = {}) const;
  Tween Id(const Object& owner, std::string_view tag = {}) const { return Id(&owner, tag); }

  /// After the delay, before the start value is read.
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  /// At the end of each pass.
  Tween OnLoop(Action callback) const;
  Tween OnComplete(Action callback) const;
  /// When it ends, whether completed or killed.
  Tween OnKill(Action callback) const;

  // Sequences only. The added tween must be fully set up, and from then on runs on the sequence's clock.

  Tween Append(Tween next) const;
  /// Starts together with what was last appended.
  Tween Join(Tween other) const;
  Tween Insert(float time, Tween other) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action callback) const;
  Tween InsertCallback(float time, Action callback) const;

  // Control

  bool IsActive() const;
  /// Ends it where it stands.
  void Kill() const;
  /// Jumps to the end, with all callbacks on the way.
  void Complete() const;
  /// Puts the start value back and ends it.
  void Rewind() const;
  void SetPaused(bool paused) const;

  /// Resumes the task once the tween has ended, in whatever way.
  class Awaiter;
  Awaiter operator co_await() const;

 private:
  friend class TweenRunner;
  Tween(std::uint32_t slot, std::uint32_t serial) : slot_(slot), serial_(serial) {}

  std::uint32_t slot_ = 0;
  std::uint32_t serial_ = 0;
};

class Tween::Awaiter final : public Wait {
 public:
  explicit Awaiter(Tween tween) : tween_(tween) {}
  bool IsOver() override { return !tween_.IsActive(); }
  bool await_ready() { return IsOver(); }

 private:
  Tween tween_;
};

inline Tween::Awaiter Tween::operator co_await() const { return Awaiter(*this); }

/// The calls that start tweens. Times are in seconds. A target that is gone gives an empty tween.
namespace tween {

inline constexpr int kForever = Tween::kForever;

/// A parameter that takes a T by reference, pointer or handle. A component may stand for its node.
template <class T>
class Ref {
 public:
  template <class U>
  requires std::convertible_to<U&, T&> Ref(U& object) : object_(&static_cast<T&>(object)) {}
  template <class U>
  requires std::convertible_to<U&, T&> Ref(U* object) : object_(object ? &static_cast<T&>(*object) : nullptr) {}
  template <class U>
  requires std::convertible_to<U&, T&> Ref(const Handle<U>& object) : Ref(object.Get()) {}

  T* Get() const { return object_; }

 private:
  T* object_;
};

/// Hands each value on the way to `apply`.
Tween Value(Ref<const Object> owner, float from, float to, float duration, std::function<void(float)> apply);
Tween Sequence(Ref<const Object> owner);

/// To a world position, which for a canvas node is a canvas point.
Tween Move(Ref<Node> node, Vec2 to, float duration);
Tween MoveX(Ref<Node> node, float to, float duration);
Tween MoveY(Ref<Node> node, float to, float duration);
Tween LocalMove(Ref<Node> node, Vec2 to, float duration);
Tween LocalMoveX(Ref<Node> node, float to, float duration);
Tween LocalMoveY(Ref<Node> node, float to, float duration);
Tween AnchoredMove(Ref<Node> node, Vec2 to, float duration);
Tween AnchoredMoveX(Ref<Node> node, float to, float duration);
Tween AnchoredMoveY(Ref<Node> node, float to, float duration);
/// To a world position, in arcs that rise `power` above the straight line.
Tween Jump(Ref<Node> node, Vec2 to, float power, int jumps, float duration);
Tween LocalJump(Ref<Node> node, Vec2 to, float power, int jumps, float duration);

/// To a local angle, taken literally: 720 from 0 is two turns.
Tween Rotate(Ref<Node> node, float degrees, float duration);
Tween Tilt(Ref<Node> node, Vec2 degrees, float duration);
Tween Scale(Ref<Node> node, float to, float duration);
Tween Scale(Ref<Node> node, Vec2 to, float duration);
Tween ScaleX(Ref<Node> node, float to, float duration);
Tween ScaleY(Ref<Node> node, float to, float duration);
Tween Size(Ref<Node> node, Vec2 to, float duration);
Tween SizeDelta(Ref<Node> node, Vec2 to, float duration);

/// Swings out by `amount` and settles where it began. `vibrato` is swings a second; `elasticity`, from 0 to 1, is how
/// far it swings to the other side. The ease applies to each swing.
Tween PunchScale(Ref<Node> node, float amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<Node> node, Vec2 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, float degrees, float duration, int vibrato = 10, float elasticity = 1);
/// Like a punch, but each swing is of random size and direction.
Tween ShakePosition(Ref<Node> node, float strength, float duration, int vibrato = 10);
Tween ShakeRotation(Ref<Node> node, float degrees, float duration, int vibrato = 10);

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Fade(Ref<SpriteRenderer> sprite, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color to, float duration);
Tween Tint(Ref<SpriteRenderer> sprite, Color to, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);

// These act on the tweens whose target or owner is exactly `object` (a component is not its node here); with a tag,
// only on those that carry it. Tweens inside a sequence are reached only through the sequence.

void Kill(Ref<const Object> object, std::string_view tag = {});
void Complete(Ref<const Object> object, std::string_view tag = {});
void Rewind(Ref<const Object> object, std::string_view tag = {});
bool IsTweening(Ref<const Object> object, std::string_view tag = {});

}  // namespace tween
}  // namespace qf::inline engine
