/*
 * Lays a label out on demand and paints its letters as quads cut from the font's sheet. Changes to
 * the text or the style only mark the layout stale; Layout() rebuilds it when something next asks,
 * and Draw paints from the result. The layout works in design units, so sizes are divided by
 * Unit() on the way in and multiplied on the way out. Layout and PreferredSize share one mutable
 * buffer, so a measurement discards the layout that was there.
 */
#include "engine/text/text.h"

#include "engine/core/log.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite.h"
#include "engine/text/font.h"

namespace qf::inline engine {
namespace {

// In ems: room around the ink for smoothing its edge, down to the smallest sizes on screen.
constexpr float kSmoothingRoom = 0.06f;

// The alpha is the lowest byte: 0xFF000080 gives the colour 0xFF0000 and an alpha of 128 / 255,
// about 0.5.
Color Unpack(std::uint32_t rgba) { return Color::Rgb(rgba >> 8, (rgba & 0xff) / 255.0f); }

// Stands a letter upright on a circle whose top touches the origin, as far along it as the letter was from the middle.
Affine OnCurve(Vec2 foot, float radius) {
  const float lineRadius = radius + foot.y;
  if (lineRadius == 0) return {};
  // An arc's length over its radius is its angle in radians: 50 along a radius of 100 is 0.5,
  // about 28.6 degrees.
  const float degrees = -ToDegrees(foot.x / lineRadius);
  const Affine turn{Rotated({1, 0}, degrees), Rotated({0, 1}, degrees)};
  // The offset cancels the foot's own place, so the foot lands on its circle and the letter turns
  // rigidly about it.
  return {turn.xAxis, turn.yAxis, Vec2{0, -radius} + turn.Vector(Vec2{0, lineRadius} - foot)};
}

}  // namespace

QF_COMPONENT(Text);

void Text::Configure(const Attributes& attributes) {
  style_.Read(attributes);
  SetColor(style_.color);
  Graphic::Configure(attributes);
  attributes.Read("text", text_);
  attributes.Read("curve", curveRadius_);
  Invalidate();
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

std::string Text::PlainText() const { return style_.format.markup ? StripMarkup(text_) : text_; }

void Text::SetStyle(std::string_view name) {
  const TextStyle* named = TextStyle::Find(name);
  if (!named) return log::Error("There is no text style \"{}\"", name);
  // The whole format is kept, so wrapping, shrinking, line height and markup survive the change as
  // well.
  const TextFormat format = style_.format;
  style_ = *named;
  style_.format = format;
  SetColor(named->color.WithAlpha(Alpha()));
  Invalidate();
}

void Text::SetFontSize(float size) {
  style_.format.size = std::max(size, 1.0f);
  Invalidate();
}

void Text::SetOutlineColor(Color color) {
  // Going to or from a transparent outline changes the margin in Format(), and so perhaps the line
  // breaks.
  style_.outline = color;
  Invalidate();
}

void Text::SetAlignment(Vec2 align) {
  style_.format.align = align;
  Invalidate();
}

void Text::SetMarkup(bool markup) {
  style_.format.markup = markup;
  Invalidate();
}

void Text::Invalidate() {
  layoutIsStale_ = true;
  PreferredSizeChanged();
}

TextFormat Text::Format() const {
  TextFormat format = style_.format;
  format.margin = style_.outline.a > 0 ? style_.outlineWidth : 0;
  return format;
}

float Text::Unit() const { return GetNode().IsInCanvas() ? 1 : 1 / kDesignUnitsPerWorldUnit; }

Vec2 Text::PreferredSize(float maxWidth) const {
  // The drawn layout's buffers are borrowed, so that measuring allocates nothing.
  layoutIsStale_ = true;
  // The flag stays set, because the letters are now placed for this width and not for the node's
  // rectangle.
  layout_.Set(Font::Main(), text_, Format(), {maxWidth / Unit(), 0});
  return layout_.Size() * Unit();
}

const TextLayout& Text::Layout() const {
  if (layoutIsStale_) layout_.Set(Font::Main(), text_, Format(), GetNode().Size() / Unit());
  layoutIsStale_ = false;
  return layout_;
}

Vec2 Text::EndPoint() const {
  const Rect rect = GetNode().LocalRect();
  const TextLayout& layout = Layout();
  if (layout.Letters().empty()) return {Lerp(rect.min.x, rect.max.x, style_.format.align.x), rect.Center().y};
  const TextLayout::Letter& last = layout.Letters().back();
  return rect.min + (last.pen + Vec2{last.advance, Font::kCapHeight / 2} * layout.FontSize()) * Unit();
}

void Text::Draw(Painter& painter) const {
  if (text_.empty()) return;
  const TextLayout& layout = Layout();
  const float unit = painter.Unit();
  const Rect rect = GetNode().LocalRect();
  const Vec2 size = layout.Size() * unit;
  const Vec2 corner = rect.min + (rect.Size() - size) * style_.format.align;
  const float overhang = layout.FontSize() * unit / 2 + (curveRadius_ != 0 ? size.x : 0);
  if (!painter.Begin(&kFontSheet, GetColor(), GetMaterial(), Inflated({corner, corner + size}, {overhang, overhang}))) {
    return;
  }

  if (style_.outline.a > 0) {
    // The layers behind fade sooner than the face, or they would show through it as a dark blot.
    const float fade = Alpha() * Alpha() * painter.GetState().alpha;
    // With a label alpha of 0.5 and a painter alpha of 1, an opaque outline gets 0.25.
    const Color back = style_.outline.WithAlpha(style_.outline.a * fade);
    if (style_.shadow != 0) PaintLayer(painter, back, style_.outlineWidth, style_.shadow, false);
    if (style_.outlineWidth > 0) PaintLayer(painter, back, style_.outlineWidth, 0, false);
  }
  PaintLayer(painter, GetColor(), 0, 0, true);
}

void Text::PaintLayer(Painter& painter, Color color, float grow, float drop, bool isFace) const {
  painter.SetColor(color);
  // 0.5 is the edge of the ink and 0 the far end of the field: an outline of 0.095 against a
  // spread of 0.175 gives about 0.23.
  painter.SetGlyphEdge((1 - grow / Font::kSpread) / 2);
  const float unit = painter.Unit();
  const float em = layout_.FontSize() * unit;
  const Vec2 origin = GetNode().LocalRect().min - Vec2{0, drop * em};
  // The part of each cell's margin that this layer leaves empty is not drawn.
  const float spare = std::max(Font::kSpread - grow - kSmoothingRoom, 0.0f);
  // The quad and its texels are trimmed alike, or the glyph would be stretched. The face trims
  // 0.175 - 0.06 = 0.115 ems, which is 9.2 texels.
  const float spareTexels = spare * Font::kEmPixels;

  for (const TextLayout::Letter& letter : layout_.Letters()) {
    const Glyph& glyph = *letter.glyph;
    if (!glyph.HasInk()) continue;
    // Markup replaces the hue, but its alpha is multiplied by the label's, so that tagged letters
    // fade with the rest.
    if (isFace) painter.SetColor(letter.rgba ? Unpack(*letter.rgba) * Color{1, 1, 1, color.a} : color);
    const Vec2 pen = origin + letter.pen * unit;
    const Rect cell = Inflated({pen + glyph.low * em, pen + glyph.high * em}, Vec2{spare, spare} * -em);
    // Sheet rows count downwards and the cell's y upwards, so the rectangle's first corner takes
    // the larger row.
    const Rect texels{{glyph.sheetX + spareTexels, glyph.sheetY + glyph.sheetHeight - spareTexels},
                      {glyph.sheetX + glyph.sheetWidth - spareTexels, glyph.sheetY + spareTexels}};
    Painter::Corners points = CornersOf(cell);
    if (curveRadius_ != 0) {
      const Affine bend = OnCurve({cell.Center().x, pen.y}, curveRadius_ * unit);
      for (Vec2& point : points) point = bend.Point(point);
    }
    painter.AddQuad(points, CornersOf(texels));
  }
}

}  // namespace qf::inline engine
