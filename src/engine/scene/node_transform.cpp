// The rectangle and the transform of a node.
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace qf::inline engine {

// The node is marked as moved even when its size stays the same: going from the parent's center to
// its corner shifts the anchor point and leaves RefreshSize nothing to report.
void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  MarkMoved();
  RefreshSize();
}

void Node::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  MarkMoved();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnRectChanged();
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (position == anchoredPosition_) return;
  anchoredPosition_ = position;
  MarkMoved();
}

void Node::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  RefreshSize();
}

// Undoes the sum in RefreshSize: in a parent 1000 wide with anchors 0 and 1, a width of 900 stores
// a delta of -100.
void Node::SetSize(Vec2 size) { SetSizeDelta(parent_ ? size - parent_->size_ * (anchorMax_ - anchorMin_) : size); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // Solves OffsetMin for the position. With min 10, max -20 and pivot 0.5 the position is -5 and
  // the delta -30, so OffsetMin gives back -5 + 15 = 10.
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  const Affine& matrix = WorldMatrix();
  const Vec2 across = matrix.xAxis * (size_.x / 2);
  const Vec2 up = matrix.yAxis * (size_.y / 2);
  // Absolute values keep the half extents right for a turned or mirrored node, whose axes may
  // point left or down.
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  const Vec2 center = matrix.Point(local.Center());
  return {center - reach, center + reach};
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetScale(Vec2 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  MarkMoved();
}

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetLocalRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  MarkMoved();
}

float Node::Rotation() const { return parent_ ? parent_->Rotation() + rotation_ : rotation_; }

void Node::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }

void Node::SetTilt(Vec2 degrees) {
  if (degrees == tilt_) return;
  tilt_ = degrees;
  MarkMoved();
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // Measured from the parent's pivot, the origin of its space: a parent 200 wide with pivot 0.5
  // and both anchors at 0 gives -100.
  return parent_->size_ * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

void Node::RefreshSize() {
  const Vec2 size = parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) + sizeDelta_ : sizeDelta_;
  if (size == size_) return;
  size_ = size;
  // Anchor points scale with this size, so children are marked even if their own size holds.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->MarkMoved();
    children_[i]->RefreshSize();
  }
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnRectChanged();
  if (parent_) parent_->NotifyChildrenChanged();
}

// Below a stale node every node is stale, so moving a hidden subtree costs one test.
void Node::MarkMoved() {
  if (std::exchange(worldDirty_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}

void Node::UpdateWorldMatrix() const {
  Affine local{{scale_.x, 0}, {0, scale_.y}, LocalPosition()};
  if (rotation_ != 0) {
    const Vec2 direction = Rotated({1, 0}, rotation_);
    local.xAxis = direction * scale_.x;
    local.yAxis = Vec2{-direction.y, direction.x} * scale_.y;
  }
  if (tilt_ != Vec2{}) {
    // Applied after the rotation, so it shrinks along the parent's axes: 60 degrees about y halves
    // the x parts of both axes.
    const Vec2 squeeze{std::cos(ToRadians(tilt_.y)), std::cos(ToRadians(tilt_.x))};
    local.xAxis = local.xAxis * squeeze;
    local.yAxis = local.yAxis * squeeze;
  }
  // Asking the parent refreshes stale ancestors first, which keeps the rule that MarkMoved stops
  // on: nothing below a stale node is fresh.
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  worldDirty_ = false;
}

}  // namespace qf::inline engine
