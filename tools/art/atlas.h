#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/render_cache.h"
#include "art/sprite_source.h"

namespace qf::art {

// Packs the sprites into `<name>-N.page` pages, in the game's page format, and describes them in `<name>.xml`, both in
// the folder `out`.
void WriteAtlas(const std::string& name, const std::vector<SpriteSource>& sprites, const RenderCache& cache,
                const std::filesystem::path& out);

}  // namespace qf::art
