#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art/bitmap.h"
#include "art/render_cache.h"
#include "art/sprite_source.h"

namespace qf::art {

struct PixelArea {
  int x, y, width, height;

  bool operator==(const PixelArea&) const = default;
};

// Up to two rectangles of the picture at (x, y) of that size on the page, inside which every pixel is opaque, and far
// enough inside that the pixels beyond never bleed into them; as large as a simple search finds, the larger first.
// None where too little is. A picture alone on its page may be opaque up to its edges.
std::vector<PixelArea> OpaqueAreas(const Bitmap& page, int x, int y, int width, int height, bool isAlone);

// How far along each side from every corner of the picture at (x, y) of that size a cut across the corner may start,
// in texels: the picture is clear there, and far enough from its other pixels that they never bleed in. 0 where too
// little is clear for the cut to matter.
int ClearCorner(const Bitmap& page, int x, int y, int width, int height);

// Packs the sprites into `<name>-N.page` pages, in the game's page format, and describes them in `<name>.xml`, both in
// the folder `out`. Each sprite is given its opaque area, where it has one.
void WriteAtlas(const std::string& name, const std::vector<SpriteSource>& sprites, const RenderCache& cache,
                const std::filesystem::path& out);

}  // namespace qf::art
