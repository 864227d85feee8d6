/*
 * Declares the press animations that sit beside a button: the base reads the duration and leaves
 * the motion to AnimateTween, and the scaling kind starts it from the pointer events.
 */
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace qf::ui {

// How a button moves under the finger.
class AnimateButton : public Component, public PressHandler {
 public:
  bool IsClickable() const override { return false; }

 protected:
  void Configure(const Attributes& attributes) override { attributes.Read("animateDuration", animateDuration_); }
  virtual void AnimateTween(float to, float duration) = 0;

  float animateDuration_ = 0.3f;
};

// Swells the button while it is held.
class ScaleAnimateButton : public AnimateButton {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void Configure(const Attributes& attributes) override;
  // A button disabled under the finger would otherwise stay swollen.
  void OnDisable() override { Release(); }
  void AnimateTween(float to, float duration) override;

 private:
  void Release();

  float scaleMagnitude_ = 0.1f;
  Vec2 restScale_{1, 1};
  // Lets Release act once per press, so a disable without a press starts no tween.
  bool isHeld_ = false;
};

}  // namespace qf::ui
