#pragma once

#include "engine/draw/sprite.h"

namespace qf::inline engine {

class Painter;

/// How a sprite covers a rectangle.
enum class PictureMode {
  Sliced,   // Stretched, but the borders that the atlas gives it keep their size.
  Stretch,  // Stretched whole.
  Fit,      // As large as fits, in its own proportions.
  Cover,    // As small as covers, in its own proportions, and cropped.
  Tiled,
};

/// A sprite laid over a rectangle: what an image and a sprite renderer have in common.
struct Picture {
  Sprite sprite;
  PictureMode mode = PictureMode::Sliced;
  float detailScale = 1;  // Of the borders and the tiles.
  bool flipX = false;
  bool flipY = false;

  void Read(const Attributes& attributes);

  /// The texel at a point of the picture as it is shown, from (0, 0) to (1, 1). There must be a sprite.
  Vec2 TexelAt(Vec2 at) const { return sprite.Frame()->TexelAt({flipX ? 1 - at.x : at.x, flipY ? 1 - at.y : at.y}); }
  /// The part of `rect` that is painted.
  Rect Bounds(const Rect& rect) const;
  /// The borders' widths in a rectangle of that size. They shrink together when it is too small for them.
  Insets Borders(Vec2 size, float unit) const;
  /// Adds the quads to a painter that has begun with this sprite. Without a sprite that is one flat quad.
  void Paint(Painter& painter, const Rect& rect) const;
};

}  // namespace qf::inline engine
