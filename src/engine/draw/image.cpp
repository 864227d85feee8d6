/*
 * Draws a sprite or a flat colour over a node's rectangle, whole or partly filled. Configure and
 * the setters only store state; Draw turns it into quads. PaintedRect decides whether there is
 * anything to paint, Painter::Begin then opens a batch for it, and Draw hands the rectangle to the
 * picture itself or to the straight or radial fill.
 */
#include "engine/draw/image.h"

#include "engine/draw/painter.h"

namespace qf::inline engine {

QF_COMPONENT(Image);

void Image::Configure(const Attributes& attributes) {
  using enum FillFrom;
  Graphic::Configure(attributes);
  picture_.Read(attributes);
  isFlat_ = !attributes.Has("sprite") && attributes.Has("color");
  SetFillAmount(attributes.Float("fill", fillAmount_));
  fillFrom_ = attributes.Choice("fillFrom",
                                {{"left", Left},
                                 {"right", Right},
                                 {"bottom", Bottom},
                                 {"top", Top},
                                 {"clockwise", Clockwise},
                                 {"anticlockwise", Anticlockwise}},
                                fillFrom_);

  // A side that the template leaves open comes from the sprite.
  Node& node = GetNode();
  if (!picture_.sprite || attributes.Has("size")) return;
  // A side is open only if its anchors coincide, so that it doesn't stretch with the parent, and
  // nothing has yet given it a length.
  const bool widthIsOpen = !attributes.Has("width") && node.AnchorMin().x == node.AnchorMax().x && node.Size().x == 0;
  const bool heightIsOpen = !attributes.Has("height") && node.AnchorMin().y == node.AnchorMax().y && node.Size().y == 0;
  const Vec2 native = picture_.sprite.Size();
  const bool keepsShape = !picture_.sprite.Frame()->IsSliced();
  const Vec2 scale = Quotient(node.Size(), native);
  // An unsliced sprite keeps its proportions when the template gives the other side: 200 by 100
  // with a height of 50 becomes 100 wide. A sliced one takes its native 200.
  if (widthIsOpen) node.SetWidth(native.x * (keepsShape && attributes.Has("height") ? scale.y : 1));
  if (heightIsOpen) node.SetHeight(native.y * (keepsShape && attributes.Has("width") ? scale.x : 1));
}

void Image::SetSprite(Sprite sprite) {
  // Compared before the assignment below overwrites the old sprite, so that a swap between sprites
  // of equal size skips the layout notice.
  const bool resized = sprite.Size() != picture_.sprite.Size();
  picture_.sprite = sprite;
  isFlat_ = false;
  if (resized) PreferredSizeChanged();
}

void Image::SetFlatColor(Color color) {
  SetSprite(Sprite());
  SetColor(color);
  // Comes last because SetSprite clears the flag.
  isFlat_ = true;
}

void Image::SetFlip(bool x, bool y) {
  picture_.flipX = x;
  picture_.flipY = y;
}

// A share worked out as 0 / 0 reads as empty.
void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

Vec2 Image::PreferredSize(float) const { return picture_.sprite.Size(); }

Rect Image::PaintedRect() const {
  if ((!picture_.sprite && !isFlat_) || fillAmount_ <= 0) return {};
  return picture_.Bounds(GetNode().LocalRect());
}

void Image::Draw(Painter& painter) const {
  const SpriteFrame* frame = picture_.sprite.Frame();
  const Rect rect = PaintedRect();
  if (IsEmpty(rect)) return;
  // Begin resets the painter's crop, opaque areas and corner cut, so the calls that set them must
  // follow it.
  if (!painter.Begin(frame ? frame->page : nullptr, GetColor(), GetMaterial(), rect)) return;
  frame ? painter.MarkOpaque(frame->opaqueTexels) : painter.MarkOpaque();
  if (frame) painter.CutCorners(frame->texels, frame->clearCorner);
  if (fillAmount_ >= 1) return picture_.Paint(painter, rect);
  if (fillFrom_ == FillFrom::Clockwise || fillFrom_ == FillFrom::Anticlockwise) return PaintRadialFill(painter, rect);
  PaintStraightFill(painter, rect);
}

// A sliced bar keeps its rounded far end as it shortens; any other picture is simply cut off.
void Image::PaintStraightFill(Painter& painter, const Rect& rect) const {
  // Only the axis that is being filled is shortened; the other component of `length` is ignored.
  const auto shortened = [&](Vec2 length) {
    Rect part = rect;
    if (fillFrom_ == FillFrom::Left) part.max.x = rect.min.x + length.x;
    if (fillFrom_ == FillFrom::Right) part.min.x = rect.max.x - length.x;
    if (fillFrom_ == FillFrom::Bottom) part.max.y = rect.min.y + length.y;
    if (fillFrom_ == FillFrom::Top) part.min.y = rect.max.y - length.y;
    return part;
  };
  const Vec2 filled = rect.Size() * fillAmount_;
  painter.CropTo(shortened(filled));
  const Insets borders = picture_.Borders(rect.Size(), painter.Unit());
  if (borders == Insets{}) return picture_.Paint(painter, rect);
  // A piece narrower than its two borders would squash them. With borders of 20 and 20, a bar of
  // 200 filled to 0.1 is painted 40 long and cropped to 20.
  picture_.Paint(painter, shortened({std::max(filled.x, borders.left + borders.right),
                                     std::max(filled.y, borders.top + borders.bottom)}));
}

// One triangle for each eighth of a turn, between the middle and the edge of the rectangle.
void Image::PaintRadialFill(Painter& painter, const Rect& rect) const {
  constexpr float kEighth = 45;
  // Works in a unit square: dividing by twice the longer component puts the point on the square's
  // edge, so 0 degrees gives (0.5, 1) and 45 clockwise gives (1, 1).
  const auto onEdge = [this](float degrees) {
    const Vec2 ray = Rotated({0, 1}, fillFrom_ == FillFrom::Clockwise ? -degrees : degrees);
    return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  const float sweep = fillAmount_ * 360;
  // Steps of 45 degrees end on the corners and side middles, so each outer edge is straight. A
  // fill of 0.3 sweeps 108 degrees: 0 to 45, 45 to 90 and 90 to 108.
  for (float from = 0; from < sweep; from += kEighth) {
    const Vec2 end = onEdge(std::min(from + kEighth, sweep));
    const Painter::Corners shares{Vec2{0.5f, 0.5f}, onEdge(from), end, end};
    Painter::Corners points, texels;
    for (std::size_t i = 0; i < shares.size(); ++i) {
      points[i] = rect.min + rect.Size() * shares[i];
      if (picture_.sprite) texels[i] = picture_.TexelAt(shares[i]);
    }
    painter.AddQuad(points, texels);
  }
}

}  // namespace qf::inline engine
