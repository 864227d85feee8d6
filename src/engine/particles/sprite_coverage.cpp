/*
 * Finds where a sprite frame is opaque by testing the middles of a fixed grid against a coarse
 * bitmap of its texture page. Page bitmaps and finished point lists stay in static maps keyed by
 * address, so the first frame asked for on a page pays for decoding it, and later calls for a
 * frame just return its list.
 */
#include "engine/particles/sprite_coverage.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/texture_cache.h"

namespace qf::inline engine {
namespace {

// One bit for each block of texels: small enough to keep, so that a page is decoded once for all its sprites.
class PageCoverage {
 public:
  explicit PageCoverage(const std::string& file) {
    const Bitmap bitmap = Read(file);
    // Rounds up to match the loop below: a page 5 texels wide gives blocks at 0, 2 and 4, so 3
    // columns.
    columns_ = (bitmap.width + kBlock - 1) / kBlock;
    for (int y = 0; y < bitmap.height; y += kBlock) {
      for (int x = 0; x < bitmap.width; x += kBlock) opaque_.push_back(bitmap.At(x, y)[3] > kHalfAlpha);
    }
  }

  // Its finest level; alpha is the same premultiplied.
  static Bitmap Read(const std::string& file) {
    std::optional<PagePicture> picture = TextureCache::Read(file, 0);
    return picture ? std::move(picture->levels.front()) : Bitmap{};
  }

  bool IsOpaque(Vec2 texel) const {
    const int index = static_cast<int>(texel.y) / kBlock * columns_ + static_cast<int>(texel.x) / kBlock;
    return index >= 0 && index < std::ssize(opaque_) && opaque_[static_cast<std::size_t>(index)];
  }

 private:
  static constexpr int kBlock = 2;
  static constexpr int kHalfAlpha = 127;

  int columns_ = 0;
  std::vector<bool> opaque_;
};

}  // namespace

std::span<const Vec2> OpaquePoints(const SpriteFrame& frame) {
  static std::map<const TexturePage*, PageCoverage> pages;
  static std::map<const SpriteFrame*, std::vector<Vec2>> frames;
  const auto [entry, isNew] = frames.try_emplace(&frame);
  // A std::map does not move its entries, so spans handed out earlier stay valid as more frames
  // are added.
  if (!isNew) return entry->second;

  const PageCoverage& page = pages.try_emplace(frame.page, frame.page->file).first->second;
  for (int y = 0; y < kCoverageGrid; ++y) {
    for (int x = 0; x < kCoverageGrid; ++x) {
      const Vec2 point = Vec2{x + 0.5f, y + 0.5f} / kCoverageGrid;
      if (page.IsOpaque(frame.TexelAt(point))) entry->second.push_back(point);
    }
  }
  return entry->second;
}

}  // namespace qf::inline engine
