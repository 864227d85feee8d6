#pragma once

#include <string>
#include <string_view>

#include "engine/draw/graphic.h"
#include "engine/text/text_style.h"

namespace qf::inline engine {

/// A label in the node's rectangle. It wraps and shrinks to stay inside; a side of zero length sets no limit. Font
/// sizes are design units, in the world too.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  /// As it is read on screen: without markup.
  std::string PlainText() const;

  /// Takes the colours and the outline of a named style, and keeps the size and the alignment.
  void SetStyle(std::string_view name);
  float FontSize() const { return style_.format.size; }
  void SetFontSize(float size);
  void SetOutlineColor(Color color);
  /// 0 is left or bottom, 1 is right or top.
  void SetAlignment(Vec2 align);
  /// Off for what a player has typed.
  void SetMarkup(bool markup);
  /// Bends the lines over a circle of that radius whose top is at the node's origin. 0 is straight; below 0, a smile.
  void SetCurveRadius(float radius) { curveRadius_ = radius; }

  /// At the full font size.
  Vec2 PreferredSize(float maxWidth = 0) const override;
  /// As it is drawn now.
  const TextLayout& Layout() const;
  /// The middle of the place after the last letter, in the node's space: where a caret stands.
  Vec2 EndPoint() const;

  void Draw(Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnRectChanged() override { layoutIsStale_ = true; }

 private:
  void Invalidate();
  TextFormat Format() const;
  float Unit() const;
  /// One layer of every glyph, `grow` ems fatter and `drop` ems lower. Only the face takes the colours of markup.
  void PaintLayer(Painter& painter, Color color, float grow, float drop, bool isFace) const;

  std::string text_;
  TextStyle style_;
  float curveRadius_ = 0;
  mutable TextLayout layout_;
  mutable bool layoutIsStale_ = true;
};

}  // namespace qf::inline engine
