// The calls of tween.h that start tweens.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace qf::inline engine::tween {
namespace {

using namespace property;
using Path = TweenState::Path;

/// Out and home again.
constexpr int kMinSwings = 2;

// Logs a target that is already gone and gives null, so callers test the result before they write
// settings. Otherwise the tween is already on the runner's list, with the target's lifetime
// serving as its owner's too.
TweenState* Create(const Object* target, float duration) {
  if (!target) log::Warning("A tween was asked for on an object that is gone");
  return target ? &TweenRunner::Create(target->GetLifetime(), duration) : nullptr;
}

// The start value is not set here: Resolve reads it from the property on the first Seek, so a
// delayed or sequenced tween sets off from wherever the object is by then. The property is kept by
// address and must outlive the tween.
Tween Drive(Object* target, const Property& property, Channels to, float duration, Path path = Path::Straight,
            float power = 0, int count = 1) {
  TweenState* state = Create(target, duration);
  if (!state) return {};
  state->target = target;
  state->property = &property;
  state->end = to;
  state->path = path;
  state->power = power;
  state->count = count;
  // One seed for the whole shake, because Swing works out its swings afresh on each frame and must
  // get the same answers.
  if (path == Path::Shake) state->seed = Random::Effects().Next();
  return TweenRunner::HandleOf(*state);
}

Tween Hop(Node* node, const Property& property, Vec2 to, float power, int jumps, float duration) {
  // Linear, because the arcs are cut from eased progress: under the default OutQuad the first
  // jumps would be quick and the last slow. At least one jump, as a count of 0 would flatten the
  // path.
  return Drive(node, property, to, duration, Path::Jump, power, std::max(jumps, 1)).Ease(Ease::Linear);
}

Tween Swing(Path path, Node* node, const Property& property, Channels amount, float duration, int vibrato,
            float elasticity) {
  // `vibrato` counts swings per second, cut to a whole number: 10 over 0.55 seconds gives 5, while
  // 10 over 0.1 gives 1 and is raised to 2. A single swing would show nothing, since Swing is zero
  // at both ends.
  const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * duration), kMinSwings);
  return Drive(node, property, amount, duration, path, Clamp01(elasticity), swings);
}

}  // namespace

// With no property to read, Resolve leaves `from` as the start. Only the owner's lifetime is
// watched, so whatever else `apply` refers to must last as long as the tween.
Tween Value(Ref<const Object> owner, float from, float to, float duration, std::function<void(float)> apply) {
  TweenState* state = Create(owner.Get(), duration);
  if (!state) return {};
  state->apply = std::move(apply);
  state->start = from;
  state->end = to;
  return TweenRunner::HandleOf(*state);
}

// Having neither property nor function is what makes it a sequence. Linear keeps the steps to
// their own timing; OutQuad would bend the time that ShowSteps is given.
Tween Sequence(Ref<const Object> owner) {
  const TweenState* state = Create(owner.Get(), 0);
  return state ? TweenRunner::HandleOf(*state).Ease(Ease::Linear) : Tween();
}

Tween Move(Ref<Node> node, Vec2 to, float duration) { return Drive(node.Get(), kPosition, to, duration); }
Tween MoveX(Ref<Node> node, float to, float duration) { return Drive(node.Get(), kPositionX, to, duration); }
Tween MoveY(Ref<Node> node, float to, float duration) { return Drive(node.Get(), kPositionY, to, duration); }
Tween LocalMove(Ref<Node> node, Vec2 to, float duration) { return Drive(node.Get(), kLocalPosition, to, duration); }
Tween LocalMoveX(Ref<Node> node, float to, float duration) { return Drive(node.Get(), kLocalX, to, duration); }
Tween LocalMoveY(Ref<Node> node, float to, float duration) { return Drive(node.Get(), kLocalY, to, duration); }
Tween AnchoredMove(Ref<Node> node, Vec2 to, float duration) {
  return Drive(node.Get(), kAnchoredPosition, to, duration);
}
Tween AnchoredMoveX(Ref<Node> node, float to, float duration) { return Drive(node.Get(), kAnchoredX, to, duration); }
Tween AnchoredMoveY(Ref<Node> node, float to, float duration) { return Drive(node.Get(), kAnchoredY, to, duration); }
Tween Scale(Ref<Node> node, Vec2 to, float duration) { return Drive(node.Get(), kScale, to, duration); }
Tween ScaleX(Ref<Node> node, float to, float duration) { return Drive(node.Get(), kScaleX, to, duration); }
Tween ScaleY(Ref<Node> node, float to, float duration) { return Drive(node.Get(), kScaleY, to, duration); }
Tween Size(Ref<Node> node, Vec2 to, float duration) { return Drive(node.Get(), kSize, to, duration); }
Tween SizeDelta(Ref<Node> node, Vec2 to, float duration) { return Drive(node.Get(), kSizeDelta, to, duration); }
Tween Scale(Ref<Node> node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }
Tween Rotate(Ref<Node> node, float degrees, float duration) { return Drive(node.Get(), kRotation, degrees, duration); }
Tween Tilt(Ref<Node> node, Vec2 degrees, float duration) { return Drive(node.Get(), kTilt, degrees, duration); }

Tween Jump(Ref<Node> node, Vec2 to, float power, int jumps, float duration) {
  return Hop(node.Get(), kPosition, to, power, jumps, duration);
}

Tween LocalJump(Ref<Node> node, Vec2 to, float power, int jumps, float duration) {
  return Hop(node.Get(), kLocalPosition, to, power, jumps, duration);
}

// The amount is added to the scale: 0.2 on a scale of 1 swings out to 1.2 first and finishes at 1
// again.
Tween PunchScale(Ref<Node> node, float amount, float duration, int vibrato, float elasticity) {
  return Swing(Path::Punch, node.Get(), kScale, Vec2{amount, amount}, duration, vibrato, elasticity);
}

Tween PunchPosition(Ref<Node> node, Vec2 amount, float duration, int vibrato, float elasticity) {
  return Swing(Path::Punch, node.Get(), kAnchoredPosition, amount, duration, vibrato, elasticity);
}

Tween PunchRotation(Ref<Node> node, float degrees, float duration, int vibrato, float elasticity) {
  return Swing(Path::Punch, node.Get(), kRotation, degrees, duration, vibrato, elasticity);
}

// The diagonal is scaled to a length of `strength`, so 10 gives about (7.07, 7.07). Its y must not
// be 0, or Swing would keep the shake on one line.
Tween ShakePosition(Ref<Node> node, float strength, float duration, int vibrato) {
  return Swing(Path::Shake, node.Get(), kAnchoredPosition, Normalized({1, 1}) * strength, duration, vibrato, 1);
}

Tween ShakeRotation(Ref<Node> node, float degrees, float duration, int vibrato) {
  return Swing(Path::Shake, node.Get(), kRotation, degrees, duration, vibrato, 1);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
  return Drive(group.Get(), kGroupAlpha, alpha, duration);
}
Tween Fade(Ref<Graphic> graphic, float alpha, float duration) { return Drive(graphic.Get(), kAlpha, alpha, duration); }
Tween Fade(Ref<SpriteRenderer> sprite, float alpha, float duration) {
  return Drive(sprite.Get(), kAlpha, alpha, duration);
}
Tween Tint(Ref<Graphic> graphic, Color to, float duration) { return Drive(graphic.Get(), kColor, to, duration); }
Tween Tint(Ref<SpriteRenderer> sprite, Color to, float duration) { return Drive(sprite.Get(), kColor, to, duration); }
Tween Fill(Ref<Image> image, float amount, float duration) { return Drive(image.Get(), kFill, amount, duration); }

}  // namespace qf::inline engine::tween
