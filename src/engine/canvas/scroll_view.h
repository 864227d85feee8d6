#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace qf::inline engine {

/// Slides the descendant "Content" within that node's parent, the viewport: by drag, fling and wheel. Each step of a
/// drag starts from where the content is, so a subclass or a listener may hold it back or move it meanwhile.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Node& Content() const { return *content_; }
  Node& Viewport() const { return *content_->Parent(); }
  bool IsHorizontal() const { return horizontal_; }
  bool IsVertical() const { return vertical_; }
  bool IsBeingDragged() const { return dragging_; }

  /// x is 0 with the content's left end in view and 1 with its right end; y is 1 at the top and 0 at the bottom.
  /// Beyond those while overshooting.
  Vec2 NormalizedPosition() const;
  /// Stops the movement along each axis on which the content moves.
  void SetNormalizedPosition(Vec2 position);
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  void SetHorizontalPosition(float position);

  /// Of the content, in units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }

  /// Late in each frame in which the content moved or changed size; gives the normalised position.
  Signal<Vec2> ValueChanged;

  void OnPotentialDrag(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  /// The step that places the content while it is dragged, flung or springs back.
  virtual void SetContentAnchoredPosition(Vec2 position);

  /// The anchored positions between which the content covers the viewport.
  Rect Limits() const;

  void Configure(const Attributes& attributes) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  using Axis = float Vec2::*;

  bool Scrolls(Axis axis) const { return axis == &Vec2::x ? horizontal_ : vertical_; }
  void SetNormalized(Axis axis, float share);
  void PinContentToStart();
  Vec2 ToViewport(Vec2 canvasVector) const;
  void Coast(float seconds);
  float Coast(Axis axis, float position, const Rect& limits, float seconds);

  Handle<Node> content_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool elastic_ = true;
  bool inertia_ = true;
  /// Roughly the seconds that an overshoot takes to spring back.
  float elasticity_ = 0.1f;
  /// The share of a fling's speed that is left after a second.
  float deceleration_ = 0.135f;
  float wheelStep_ = 140;

  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 lastPosition_;
  Rect lastLimits_;
};

}  // namespace qf::inline engine
