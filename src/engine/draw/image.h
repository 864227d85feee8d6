#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"

namespace qf::inline engine {

/// Where an image that is partly filled starts. Radial fills start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite, or a flat colour, over the node's rectangle.
class Image : public Graphic {
 public:
  Sprite GetSprite() const { return picture_.sprite; }
  /// With no sprite, an image draws nothing unless it was given a flat colour.
  void SetSprite(Sprite sprite);
  void SetSprite(std::string_view name) { SetSprite(Sprite(name)); }
  /// Drops the sprite and fills the rectangle.
  void SetFlatColor(Color color);
  /// Gives the node the sprite's design size.
  void SetNativeSize() { GetNode().SetSize(picture_.sprite.Size()); }

  const Picture& GetPicture() const { return picture_; }
  void SetMode(PictureMode mode) { picture_.mode = mode; }
  void SetFlip(bool x, bool y = false);

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  void SetFillFrom(FillFrom from) { fillFrom_ = from; }

  /// The part of the node's rectangle that is painted, in the node's space; empty when nothing is.
  Rect PaintedRect() const;

  Vec2 PreferredSize(float maxWidth = 0) const override;
  void Draw(Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void PaintStraightFill(Painter& painter, const Rect& rect) const;
  void PaintRadialFill(Painter& painter, const Rect& rect) const;

  Picture picture_;
  float fillAmount_ = 1;
  FillFrom fillFrom_ = FillFrom::Left;
  bool isFlat_ = false;
};

}  // namespace qf::inline engine
