#pragma once

#include <chrono>
#include <cstddef>
#include <unordered_map>

#include "engine/core/math.h"

namespace qf::inline engine {

struct TexturePage;

/// The pages that are on the graphics card. One is uploaded when first drawn, and dropped once it has gone unused for a
/// while, so other themes and closed screens cost no memory. Needs a current GL context throughout.
class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  /// Returns the page's size in texels.
  Vec2 Bind(const TexturePage& page, int unit);
  void EndFrame();
  /// How many of a page's texels fall on one pixel of the window. Where two or more do, the finest detail would never
  /// be seen, and is left out of the graphics card's copy: a quarter of the memory for each level.
  void SetScale(float texelsPerPixel);

  std::size_t PageCount() const { return textures_.size(); }

 private:
  struct Texture {
    unsigned name = 0;
    Vec2 size;
    bool usedThisFrame = false;
    std::chrono::steady_clock::time_point lastUsed;
  };

  void UploadNewGlyphs();

  std::unordered_map<const TexturePage*, Texture> textures_;
  std::size_t uploadedGlyphs_ = 0;
  int leftOutLevels_ = 0;
};

}  // namespace qf::inline engine
