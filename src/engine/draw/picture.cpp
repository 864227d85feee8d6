/*
 * Lays a sprite over a rectangle as textured quads handed to a painter. Paint picks the layout
 * from the mode: a grid of nine, a grid of tiles, or one quad sized by the rectangle or by the
 * sprite's own proportions. Positions are worked out on the picture as it is shown, and TexelAt
 * applies the flips when they become texels. The painter must have begun before Paint is called.
 */
#include "engine/draw/picture.h"

#include "engine/draw/painter.h"
#include "engine/scene/attributes.h"

namespace qf::inline engine {
namespace {

// Along one side. Tiles grow rather than exceed it, so a slip in a template cannot stall the frame.
constexpr float kMaxTiles = 128;

Rect Centred(const Rect& around, Vec2 size) { return {around.Center() - size / 2, around.Center() + size / 2}; }

// A flip swaps the two ends on its axis. AddRect ties texels.min to the lower left corner, so that
// swapped order is what mirrors the picture and must not be normalised.
Rect Texels(const Picture& picture, Vec2 low, Vec2 high) { return {picture.TexelAt(low), picture.TexelAt(high)}; }

// In design units, as shown.
Insets Slices(const Picture& picture) {
  const SpriteFrame& frame = *picture.sprite.Frame();
  Insets slices{frame.sliceLow.x, frame.sliceHigh.y, frame.sliceHigh.x, frame.sliceLow.y};
  if (picture.flipX) std::swap(slices.left, slices.right);
  if (picture.flipY) std::swap(slices.top, slices.bottom);
  return slices;
}

// Each axis has four grid points, in canvas units in `lines` and as fractions of the sprite in
// `cuts`. A sprite 100 wide with slices of 20 and 30 is cut at 0, 0.2, 0.7 and 1; in a rectangle
// 300 wide, at scale 1, these land at 0, 20, 270 and 300.
void PaintSliced(const Picture& picture, Painter& painter, const Rect& rect) {
  const Insets borders = picture.Borders(rect.Size(), painter.Unit());
  const Insets slices = Slices(picture);
  const Vec2 size = picture.sprite.Size();
  const std::array lines{rect.min, rect.min + Vec2{borders.left, borders.bottom},
                         rect.max - Vec2{borders.right, borders.top}, rect.max};
  const std::array cuts{Vec2{}, Quotient({slices.left, slices.bottom}, size),
                        Vec2{1, 1} - Quotient({slices.right, slices.top}, size), Vec2{1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.AddRect({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                      Texels(picture, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}));
    }
  }
}

void PaintTiled(const Picture& picture, Painter& painter, const Rect& rect) {
  const Vec2 wanted = picture.sprite.Size() * (picture.detailScale * painter.Unit());
  const Vec2 tile{std::max(wanted.x, rect.Size().x / kMaxTiles), std::max(wanted.y, rect.Size().y / kMaxTiles)};
  const Vec2 counts = Quotient(rect.Size(), tile);
  // Half a texel in from the edge, so that smaller mipmaps do not show the atlas's padding as seams.
  const Vec2 inset = Quotient({0.5f, 0.5f}, picture.sprite.Frame()->texels.Size());
  const Rect texels = Texels(picture, inset, Vec2{1, 1} - inset);
  // Counts may be fractional: 2.5 gives three tiles, the last reaching half a tile past the
  // rectangle. Nothing here trims it, so the painter's crop has to.
  for (float y = 0; y < counts.y; ++y) {
    for (float x = 0; x < counts.x; ++x) {
      painter.AddRect({rect.min + tile * Vec2{x, y}, rect.min + tile * Vec2{x + 1, y + 1}}, texels);
    }
  }
}

}  // namespace

void Picture::Read(const Attributes& attributes) {
  using enum PictureMode;
  sprite = ReadSprite(attributes, "sprite", sprite);
  mode = attributes.Choice(
      "mode", {{"sliced", Sliced}, {"stretch", Stretch}, {"fit", Fit}, {"cover", Cover}, {"tiled", Tiled}}, mode);
  attributes.Read("detailScale", detailScale);
  if (detailScale <= 0) attributes.Fail("detailScale must be above zero");
  flipX = attributes.Choice("flip", {{"x", true}, {"y", false}, {"xy", true}, {"none", false}}, flipX);
  flipY = attributes.Choice("flip", {{"x", false}, {"y", true}, {"xy", true}, {"none", false}}, flipY);
}

Rect Picture::Bounds(const Rect& rect) const {
  if (!sprite || mode != PictureMode::Fit) return rect;
  const Vec2 scale = Quotient(rect.Size(), sprite.Size());
  return Centred(rect, sprite.Size() * std::min(scale.x, scale.y));
}

Insets Picture::Borders(Vec2 size, float unit) const {
  if (!sprite || mode != PictureMode::Sliced) return {};
  const Insets slices = Slices(*this);
  float scale = detailScale * unit;
  // One scale serves both axes, so corners keep their proportions. Slices of 20 and 30 in a width
  // of 25 bring it down to 0.5 at most. The tests also avoid dividing by zero when an axis has no
  // slices.
  if (slices.left + slices.right > 0) scale = std::min(scale, size.x / (slices.left + slices.right));
  if (slices.top + slices.bottom > 0) scale = std::min(scale, size.y / (slices.top + slices.bottom));
  return {slices.left * scale, slices.top * scale, slices.right * scale, slices.bottom * scale};
}

void Picture::Paint(Painter& painter, const Rect& rect) const {
  if (!sprite) return painter.AddRect(rect, {});
  if (mode == PictureMode::Tiled) return PaintTiled(*this, painter, rect);
  // A sprite without slices falls through to a single stretched quad, since Bounds returns the
  // whole rectangle for every mode but Fit.
  if (mode == PictureMode::Sliced && sprite.Frame()->IsSliced()) return PaintSliced(*this, painter, rect);
  const Rect texels = Texels(*this, {0, 0}, {1, 1});
  if (mode != PictureMode::Cover) return painter.AddRect(Bounds(rect), texels);
  const Vec2 scale = Quotient(rect.Size(), sprite.Size());
  painter.AddRect(Centred(rect, sprite.Size() * std::max(scale.x, scale.y)), texels);
}

}  // namespace qf::inline engine
