#pragma once

#include <vector>

#include "art/bitmap.h"
#include "art/render_cache.h"
#include "art/sprite_source.h"

namespace qf::art {

// The sprites side by side, each above its name and size, shrunk where needed to fit a square of `cell` pixels.
Bitmap DrawContactSheet(std::vector<SpriteSource> sprites, int cell, const RenderCache& cache);

}  // namespace qf::art
