#pragma once

#include "engine/core/math.h"

namespace qf::inline engine {

/// The pixels of a window that show the canvas: as large as fits, in the middle, with bars around it.
Rect Letterbox(Vec2 canvasSize, Vec2 windowSize);

/// The window's pixels that an area of the canvas (canvas units about the middle, y up) reaches, whole, from the lower
/// left; `view` is the canvas's letterbox.
Rect PixelsOf(const Rect& area, Vec2 canvasSize, const Rect& view);

/// The area of the canvas that those pixels show: an area grown to whole pixels, so that the quads that reach any of
/// its pixels reach it, and two areas that share a pixel overlap.
Rect Snapped(const Rect& area, Vec2 canvasSize, const Rect& view);

}  // namespace qf::inline engine
