#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {

class Image;
class Painter;

/// Limits where the children of a canvas node are seen and touched. A node has at most one, in `Role::Mask`.
class Mask : public Component {
 public:
  virtual bool LetsThrough(Vec2 canvasPoint) const = 0;
  virtual void Apply(Painter& painter) const = 0;
  /// Whether the node's own graphic is left undrawn.
  virtual bool HidesGraphic() const { return false; }

 protected:
  void OnAttach() override { GetNode().SetRole(Role::Mask, this); }
};

/// Clips to the upright box around the node's rectangle, optionally fading out towards its edges.
class RectMask : public Mask {
 public:
  /// How far in from the sides, and from the top and bottom, the fade reaches.
  void SetSoftness(Vec2 softness) { softness_ = softness; }
  void SetPadding(Insets padding) { padding_ = padding; }

  bool LetsThrough(Vec2 canvasPoint) const override { return CanvasRect().Contains(canvasPoint); }
  void Apply(Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Rect CanvasRect() const;

  Vec2 softness_;
  Insets padding_;
};

/// Clips to the alpha of the node's own image, or cuts that shape out. Touches go by the image's rectangle. Of two
/// nested ones, the outer clips only to its box.
class SpriteMask : public Mask {
 public:
  void SetCutOut(bool cutOut) { cutOut_ = cutOut; }
  /// Takes the shape from another image, which can then move and grow without moving what is masked.
  void SetShape(Image& shape);

  bool LetsThrough(Vec2 canvasPoint) const override;
  void Apply(Painter& painter) const override;
  bool HidesGraphic() const override { return !shape_ && !showShape_; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  const Image* Shape() const;

  Handle<Image> shape_;
  bool cutOut_ = false;
  bool showShape_ = false;
};

}  // namespace qf::inline engine
