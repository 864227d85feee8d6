#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {

/// The view of the world: centred on its node, and `viewWidth` times the node's scale wide on every window. So a node
/// that frames a part of the world moves and scales the camera's node, and what hangs under it stays in view.
class Camera : public Component {
 public:
  static constexpr float kDefaultWidth = 10;

  /// The one enabled last, if any.
  static Camera* Main();
  /// Through the main camera; without one, through a default camera at the origin.
  static Affine MainWorldToCanvas();

  Vec2 WorldToCanvas(Vec2 point) const { return Matrix().Point(point); }
  Vec2 CanvasToWorld(Vec2 point) const { return Matrix().Inverse().Point(point); }
  float CanvasUnitsPerWorldUnit() const;
  /// In world units, at the node's scale of 1.
  float ViewWidth() const { return width_; }
  /// What the canvas shows of the world.
  Rect View() const;
  Color Background() const { return background_; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;

 private:
  Affine Matrix() const;

  float width_ = kDefaultWidth;
  Color background_{0, 0, 0};
};

}  // namespace qf::inline engine
