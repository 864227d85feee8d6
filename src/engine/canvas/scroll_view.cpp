#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout.h"
#include "engine/draw/mask.h"

namespace qf::inline engine {

QF_COMPONENT(ScrollView);

namespace {

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};
/// The share of the finger's way that the content follows as it leaves its limits.
constexpr float kGive = 0.55f;
/// How quickly, a second, the measured speed follows the finger: a flick of three frames counts for most of its speed.
constexpr float kSpeedResponse = 30;
/// Slower than this, in units a second, or nearer than that to its limit, the content is at rest.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

/// How far the content shows beyond its limit when pulled that far. It never leaves a view of that length.
float Resisted(float pull, float viewLength) { return pull * kGive / (1 + std::abs(pull) * kGive / viewLength); }

float PullFor(float overshoot, float viewLength) {
  constexpr float kMinSlack = 0.01f;
  return overshoot / kGive / std::max(1 - std::abs(overshoot) / viewLength, kMinSlack);
}

}  // namespace

void ScrollView::Configure(const Attributes& attributes) {
  const Vec2 direction =
      attributes.Choice<Vec2>("direction", {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}}, {0, 1});
  horizontal_ = direction.x != 0;
  vertical_ = direction.y != 0;
  attributes.Read("elastic", elastic_);
  attributes.Read("inertia", inertia_);
  attributes.Read("elasticity", elasticity_);
  attributes.Read("deceleration", deceleration_);
  attributes.Read("wheelStep", wheelStep_);
  if (!(elasticity_ > 0 && deceleration_ >= 0 && deceleration_ < 1)) {
    attributes.Fail("elasticity must be above 0, and deceleration from 0 to below 1");
  }
  content_ = Child(attributes.String("content", "Content"));
  if (attributes.Bool("clip", true) && !Viewport().GetRole<Mask>(Role::Mask)) Viewport().Add<RectMask>();
  PinContentToStart();
}

// Content that hangs from its top or left edge can grow without moving what is in view.
void ScrollView::PinContentToStart() {
  constexpr Vec2 kStart{0, 1};
  Vec2 min = content_->AnchorMin();
  Vec2 max = content_->AnchorMax();
  Vec2 pivot = content_->Pivot();
  Vec2 position = content_->AnchoredPosition();
  for (const Axis axis : kAxes) {
    const bool isStretched = min.*axis != max.*axis;
    if (Scrolls(axis)) {
      if (!isStretched) min.*axis = max.*axis = kStart.*axis;
      pivot.*axis = kStart.*axis;
      position.*axis = 0;
    } else if (!isStretched && content_->SizeDelta().*axis == 0) {
      min.*axis = 0;
      max.*axis = 1;
    }
  }
  content_->SetAnchors(min, max);
  content_->SetPivot(pivot);
  content_->SetAnchoredPosition(position);
}

Rect ScrollView::Limits() const {
  const Node& content = Content();
  const Vec2 view = Viewport().Size();
  const Vec2 size = content.Size() * content.Scale();
  const Vec2 anchor = view * (content.AnchorMin() + (content.AnchorMax() - content.AnchorMin()) * content.Pivot());
  const Vec2 lowerEdgesMeet = size * content.Pivot() - anchor;
  Rect limits{lowerEdgesMeet - (size - view), lowerEdgesMeet};
  // Content that is smaller than the view rests at the top left.
  limits.min.x = std::min(limits.min.x, limits.max.x);
  limits.max.y = std::max(limits.min.y, limits.max.y);
  return limits;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect limits = Limits();
  const Vec2 toEnd = limits.max - content_->AnchoredPosition();
  const Vec2 range = limits.Size();
  return {range.x > 0 ? toEnd.x / range.x : (toEnd.x > kRestDistance ? 1.0f : 0.0f),
          range.y > 0 ? toEnd.y / range.y : (toEnd.y < -kRestDistance ? 0.0f : 1.0f)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const Axis axis : kAxes) SetNormalized(axis, position.*axis);
}

void ScrollView::SetVerticalPosition(float position) { SetNormalized(&Vec2::y, position); }
void ScrollView::SetHorizontalPosition(float position) { SetNormalized(&Vec2::x, position); }

void ScrollView::SetNormalized(Axis axis, float share) {
  if (!Scrolls(axis) || !std::isfinite(share)) return;
  Layout::Flush();  // The content may just have been filled.
  const Rect limits = Limits();
  Vec2 position = content_->AnchoredPosition();
  position.*axis = std::lerp(limits.max.*axis, limits.min.*axis, share);
  if (position == content_->AnchoredPosition()) return;
  content_->SetAnchoredPosition(position);
  velocity_.*axis = 0;
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) { content_->SetAnchoredPosition(position); }

Vec2 ScrollView::ToViewport(Vec2 canvasVector) const { return Viewport().WorldMatrix().Inverse().Vector(canvasVector); }

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }
void ScrollView::OnBeginDrag(const PointerEvent&) { dragging_ = IsActiveAndEnabled(); }

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
  const Vec2 way = ToViewport(event.position - event.pressPosition);
  return std::abs(way.x) > std::abs(way.y) ? horizontal_ : vertical_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Rect limits = Limits();
  const Vec2 step = ToViewport(event.delta);
  Vec2 position = content_->AnchoredPosition();
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    const auto limited = [&](float value) { return std::clamp(value, limits.min.*axis, limits.max.*axis); };
    const float view = std::max(Viewport().Size().*axis, 1.0f);
    const float inside = limited(position.*axis);
    const float pulled = inside + PullFor(position.*axis - inside, view) + step.*axis;
    position.*axis = limited(pulled) + (elastic_ ? Resisted(pulled - limited(pulled), view) : 0);
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  dragging_ = false;
  if (event.cancelled) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  const Rect limits = Limits();
  const Vec2 before = content_->AnchoredPosition();
  Vec2 position = before;
  if (vertical_) position.y = std::clamp(position.y - event.wheel.y * wheelStep_, limits.min.y, limits.max.y);
  const float sideways = vertical_ ? -event.wheel.x : event.wheel.y - event.wheel.x;
  if (horizontal_) position.x = std::clamp(position.x + sideways * wheelStep_, limits.min.x, limits.max.x);
  StopMovement();
  SetContentAnchoredPosition(position);
  if (content_->AnchoredPosition() != before) return;

  // At its end, a list hands the wheel to the page that carries it.
  auto* outer = GetNode().Parent()->GetInParent<ScrollView>();
  if (outer && outer->IsEnabled() && outer->vertical_ == vertical_) outer->OnWheel(event);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content_ || seconds <= 0) return;
  if (!dragging_) {
    Coast(seconds);
  } else if (inertia_) {
    const Vec2 speed = (content_->AnchoredPosition() - lastPosition_) / seconds;
    velocity_ = Lerp(velocity_, speed, 1 - std::exp(-kSpeedResponse * seconds));
  }

  const Rect limits = Limits();
  if (content_->AnchoredPosition() == lastPosition_ && limits == lastLimits_) return;
  ValueChanged(NormalizedPosition());
  // After the listeners, so that their own corrections do not call them again.
  lastPosition_ = content_->AnchoredPosition();
  lastLimits_ = limits;
}

void ScrollView::Coast(float seconds) {
  const Rect limits = Limits();
  Vec2 position = content_->AnchoredPosition();
  for (const Axis axis : kAxes) {
    if (Scrolls(axis)) position.*axis = Coast(axis, position.*axis, limits, seconds);
  }
  if (position != content_->AnchoredPosition()) SetContentAnchoredPosition(position);
}

float ScrollView::Coast(Axis axis, float position, const Rect& limits, float seconds) {
  float& speed = velocity_.*axis;
  const auto limited = [&](float value) { return std::clamp(value, limits.min.*axis, limits.max.*axis); };
  const float edge = limited(position);
  if (elastic_ && position != edge) {
    // A critically damped spring, solved exactly, so that a long frame cannot make it ring.
    const float stiffness = 2 / elasticity_;
    const float decay = std::exp(-stiffness * seconds);
    const float drift = (speed + stiffness * (position - edge)) * seconds;
    const float overshoot = (position - edge + drift) * decay;
    speed = (speed - stiffness * drift) * decay;
    if (std::abs(overshoot) >= kRestDistance || std::abs(speed) >= kRestSpeed) return edge + overshoot;
    speed = 0;
    return edge;
  }

  speed *= std::pow(deceleration_, seconds);
  if (!inertia_ || std::abs(speed) < kRestSpeed) speed = 0;
  position += speed * seconds;
  if (elastic_ || position == limited(position)) return position;
  // The speed is kept for the frame of arrival, in which a listener may pass it on to another view.
  if (limited(position) == edge) speed = 0;
  return limited(position);
}

}  // namespace qf::inline engine
