/*
 * Converts between canvas units, whose origin is the middle, and window pixels. Letterbox yields
 * the view that PixelsOf and Snapped take; Snapped runs PixelsOf and maps the result back.
 */
#include "engine/draw/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/rect_math.h"

namespace qf::inline engine {
namespace {

// Where the edge of a snapped area falls may be off a whole pixel by this much, from rounding.
constexpr float kPixelSlack = 1e-3f;

}  // namespace

Rect Letterbox(Vec2 canvasSize, Vec2 windowSize) {
  // The smaller ratio lets both sides fit: a 1920 by 1080 canvas in a 1600 by 1200 window becomes
  // 1600 by 900, with its corner at (0, 150).
  const float scale = std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y);
  const Vec2 size{std::round(canvasSize.x * scale), std::round(canvasSize.y * scale)};
  const Vec2 corner{std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)};
  return {corner, corner + size};
}

Rect PixelsOf(const Rect& area, Vec2 canvasSize, const Rect& view) {
  const Vec2 scale = Quotient(view.Size(), canvasSize);
  const Vec2 low =
      view.min + Vec2{(area.min.x + canvasSize.x / 2) * scale.x, (area.min.y + canvasSize.y / 2) * scale.y};
  const Vec2 high =
      view.min + Vec2{(area.max.x + canvasSize.x / 2) * scale.x, (area.max.y + canvasSize.y / 2) * scale.y};
  // The slack stops rounding from adding a pixel: a low edge of 99.9995 floors to 100, not 99.
  return {{std::floor(low.x + kPixelSlack), std::floor(low.y + kPixelSlack)},
          {std::ceil(high.x - kPixelSlack), std::ceil(high.y - kPixelSlack)}};
}

Rect Snapped(const Rect& area, Vec2 canvasSize, const Rect& view) {
  const Rect pixels = PixelsOf(area, canvasSize, view);
  const Vec2 scale = Quotient(view.Size(), canvasSize);
  const auto toCanvas = [&](Vec2 pixel) { return Quotient(pixel - view.min, scale) - canvasSize * 0.5f; };
  return {toCanvas(pixels.min), toCanvas(pixels.max)};
}

}  // namespace qf::inline engine
