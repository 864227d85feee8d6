#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art/bitmap.h"
#include "art/sprite_source.h"

namespace qf::art {

// Keeps rendered PNGs in a folder, each named by a hash of all that it was made from. Builds may share the folder;
// one that cannot be written only makes them slower.
class RenderCache {
 public:
  explicit RenderCache(std::filesystem::path folder);

  // QUILLFEN_ART_CACHE, or else a folder in the user's cache.
  static std::filesystem::path DefaultFolder();
  static std::string Recipe(const SpriteSource& sprite);

  // The PNG kept for `recipe`; `draw` makes it when there is none.
  std::string Png(const std::string& recipe, const std::function<Bitmap()>& draw) const;
  // The sprites' pictures, in their order, drawn in parallel.
  std::vector<Bitmap> Render(const std::vector<const SpriteSource*>& sprites) const;

 private:
  Bitmap Render(const SpriteSource& sprite) const;

  std::filesystem::path folder_;
};

// Replaces the file in one step, so that no reader sees half of it. Throws std::runtime_error on failure.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace qf::art
