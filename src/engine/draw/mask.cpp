/*
 * Limits drawing and touches to a rectangle or to the shape of a sprite. Apply narrows the
 * painter's clip and fills in its masking state, which the painter compares when it chooses a
 * batch; LetsThrough answers for touches from rectangles alone.
 */
#include "engine/draw/mask.h"

#include "engine/draw/image.h"
#include "engine/draw/painter.h"

namespace qf::inline engine {

QF_COMPONENT(RectMask);
QF_COMPONENT(SpriteMask);

void RectMask::Configure(const Attributes& attributes) {
  attributes.Read("softness", softness_);
  attributes.Read("maskPadding", padding_);
}

Rect RectMask::CanvasRect() const {
  const Rect rect = GetNode().LocalRect();
  return TransformedBounds(GetNode().WorldMatrix(), {rect.min + Vec2{padding_.left, padding_.bottom},
                                                     rect.max - Vec2{padding_.right, padding_.top}});
}

void RectMask::Apply(Painter& painter) const {
  const Rect rect = CanvasRect();
  painter.ClipTo(rect);
  // Without softness the masking state stays untouched, so a soft rectangle set earlier still
  // holds.
  if (softness_ == Vec2{}) return;
  painter.GetState().masking.softRect = rect;
  painter.GetState().masking.softness = softness_;
}

void SpriteMask::Configure(const Attributes& attributes) {
  attributes.Read("cutOut", cutOut_);
  attributes.Read("showShape", showShape_);
  // Read after `showShape`, because SetShape enables or disables the image by that flag.
  if (attributes.Has("shape")) SetShape(*Child<Image>(attributes.String("shape")));
}

void SpriteMask::SetShape(Image& shape) {
  shape_ = shape;
  shape.SetEnabled(showShape_);
}

const Image* SpriteMask::Shape() const { return shape_ ? shape_.Get() : GetNode().Get<Image>(); }

bool SpriteMask::LetsThrough(Vec2 canvasPoint) const {
  const Image* shape = Shape();
  if (!shape) return true;
  const Rect rect = shape->GetNode().WorldRect();
  // An empty rectangle contains nothing, so it blocks every touch, or none when cutting out.
  return (!IsEmpty(rect) && rect.Contains(canvasPoint)) != cutOut_;
}

void SpriteMask::Apply(Painter& painter) const {
  const Image* shape = Shape();
  if (!shape) return;
  const Picture& picture = shape->GetPicture();
  const Rect rect = picture.Bounds(shape->GetNode().LocalRect());
  const Affine& toCanvas = shape->GetNode().WorldMatrix();
  const Rect bounds = TransformedBounds(toCanvas, rect);
  // A cut-out leaves what lies outside the shape visible, so it must not narrow the clip.
  if (!cutOut_) painter.ClipTo(bounds);
  if (!picture.sprite || IsEmpty(bounds)) return;

  const Vec2 size = rect.Size();
  // Maps the unit square onto the picture's bounds. Each flip is applied first, inside that
  // square, as x to 1 - x or y to 1 - y.
  Affine shapeToLocal{{size.x, 0}, {0, size.y}, rect.min};
  if (picture.flipX) shapeToLocal = shapeToLocal * Affine{{-1, 0}, {0, 1}, {1, 0}};
  if (picture.flipY) shapeToLocal = shapeToLocal * Affine{{1, 0}, {0, -1}, {0, 1}};
  // This copy omits the flips, since shapeToLocal already carries them and the slices are measured
  // in the unflipped shape.
  const Insets borders = Picture{picture.sprite, picture.mode, picture.detailScale}.Borders(size, painter.Unit());

  DrawList::Masking& masking = painter.GetState().masking;
  masking.shape = picture.sprite.Frame();
  masking.canvasToShape = (toCanvas * shapeToLocal).Inverse();
  masking.shapeSliceLow = Quotient({borders.left, borders.bottom}, size);
  masking.shapeSliceHigh = Quotient({borders.right, borders.top}, size);
  masking.cutOut = cutOut_;
}

}  // namespace qf::inline engine
