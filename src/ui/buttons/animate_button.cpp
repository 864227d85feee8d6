/*
 * Scales a button's node up on press and back on release, in unscaled time so that it also moves
 * while the game is paused.
 */
#include "ui/buttons/animate_button.h"

#include "engine/canvas/button.h"
#include "engine/tween/tween.h"

namespace qf::ui {

QF_COMPONENT(ScaleAnimateButton);

void ScaleAnimateButton::Configure(const Attributes& attributes) {
  AnimateButton::Configure(attributes);
  attributes.Read("scaleMagnitude", scaleMagnitude_);
  // A button that its template hides by scale is meant to be seen at full size.
  if (GetNode().Scale() != Vec2{}) restScale_ = GetNode().Scale();
}

void ScaleAnimateButton::OnPointerDown(const PointerEvent&) {
  // A plain button that cannot be used does not react to the finger.
  if (const auto* plain = GetNode().Get<Button>(); plain && !plain->IsInteractable()) return;
  isHeld_ = true;
  AnimateTween(1 + scaleMagnitude_, animateDuration_);
}

void ScaleAnimateButton::OnPointerUp(const PointerEvent&) { Release(); }

void ScaleAnimateButton::Release() {
  if (std::exchange(isHeld_, false)) AnimateTween(1, animateDuration_);
}

void ScaleAnimateButton::AnimateTween(float to, float duration) {
  // A quick release replaces the swelling tween instead of fighting it over the scale. The target
  // is a factor of the resting scale: 1.1 on 0.8 gives 0.88.
  tween::Kill(this);
  tween::Scale(GetNode(), restScale_ * to, duration).Unscaled().Id(this);
}

}  // namespace qf::ui
