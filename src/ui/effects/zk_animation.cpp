/*
 * Builds ready-made scale and fade tweens on a node or a row of stars. Fades go through `FadeTo`,
 * which adds a canvas group where the node has none.
 */
#include "ui/effects/zk_animation.h"

#include <algorithm>

#include "engine/draw/canvas_group.h"

namespace qf::ui::ZKAnimation {
namespace {

constexpr std::string_view kStarPulse = "star pulse";

Tween FadeTo(Node& node, float alpha, float duration) {
  return tween::Fade(node.GetOrAdd<CanvasGroup>(), alpha, duration);
}

}  // namespace

Tween Popup(Node& node, float duration, bool fade, Ease ease) {
  node.SetScale(0);
  const Tween sequence = tween::Sequence(node).Append(tween::Scale(node, 1, duration).Ease(ease));
  if (fade) sequence.Join(FadeTo(node, 1, duration));
  return sequence.Unscaled();
}

Tween ShowScreen(Node& node, float duration, bool fade, Action onDone) {
  // Without `fade` the caller gets an empty tween, so it must not wait for `onDone`.
  return fade ? FadeTo(node, 1, duration).Unscaled().OnComplete(std::move(onDone)) : Tween();
}

Tween HideScreen(Node& node, float duration, bool fade, Action onDone) {
  return fade ? FadeTo(node, 0, duration).Unscaled().OnComplete(std::move(onDone)) : Tween();
}

Tween Fade(Node& node, float duration) { return FadeTo(node, 1, duration); }

Tween ScaleStarUpDown(const Object& owner, std::span<const Handle<Node>> stars, float scaleValue, float duration,
                      float loopDelay, int number) {
  // Killed before the checks below, so the old pulse ends even when no new one starts.
  tween::Kill(owner, kStarPulse);
  // A `number` of 0 or less, or beyond the row, leaves all the stars in.
  if (number > 0 && number < std::ssize(stars)) stars = stars.first(number);
  if (std::ranges::any_of(stars, [](const Handle<Node>& star) { return !star; })) return {};

  const Tween pulse = tween::Sequence(owner).Id(owner, kStarPulse);
  for (const Handle<Node>& star : stars) {
    tween::Kill(star);
    pulse.Append(tween::Scale(star, scaleValue, duration)).Append(tween::Scale(star, 1, duration));
  }
  // The rest comes once per round: three stars at 0.2 with a `loopDelay` of 1 take 3 * 0.4 + 1 =
  // 2.2 seconds.
  return pulse.AppendInterval(loopDelay).Loops(Tween::kForever);
}

}  // namespace qf::ui::ZKAnimation
