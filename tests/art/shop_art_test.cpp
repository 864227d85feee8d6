#include <fmt/format.h>

#include <gmock/gmock.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/render_cache.h"
#include "art/sprite_source.h"

namespace qf::art {
namespace {

namespace fs = std::filesystem;

// The ticket packs the shop sells.
const std::vector<std::string> kPacks = {"Gold_1",   "Gold_2",   "Gold_3",   "Gold_4",   "Gold_5",   "Gold_6",
                                         "Silver_1", "Silver_2", "Silver_3", "Silver_4", "Silver_5", "Silver_6"};

// Where a picture is opaque, and where its lines run (a step in lightness from one pixel to the next), on a square grid
// laid over the box round its opaque pixels: its drawing, whatever its size and colours.
constexpr int kGrid = 48;
constexpr int kStep = 60;  // Levels of 255.
using Drawing = std::vector<bool>;

int Lightness(const Bitmap::Pixel& pixel) { return (pixel[0] + pixel[1] + pixel[2]) * pixel[3] / (3 * 255); }

Drawing DrawingOf(const Bitmap& picture) {
  int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y)[3] < 128) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  Drawing drawing(2 * kGrid * kGrid);
  if (right < 0) return drawing;
  const auto cell = [&](int x, int y) {
    return ((y - top) * kGrid / (bottom - top + 1)) * kGrid + (x - left) * kGrid / (right - left + 1);
  };
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Bitmap::Pixel& pixel = picture.At(x, y);
      if (pixel[3] >= 128) drawing[cell(x, y)] = true;
      const int step = std::max(std::abs(Lightness(pixel) - Lightness(picture.At(x + 1, y))),
                                std::abs(Lightness(pixel) - Lightness(picture.At(x, y + 1))));
      if (pixel[3] >= 128 && step >= kStep) drawing[kGrid * kGrid + cell(x, y)] = true;
    }
  }
  return drawing;
}

// The share of the cells, of those that either drawing fills, that only one of them fills.
double Difference(const Drawing& a, const Drawing& b) {
  int either = 0, one = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either ? static_cast<double>(one) / either : 0;
}

// Two pictures that differ only in tint have the same outline and lines nearly cell for cell, as does one picture under
// two names; two that differ in shape or motif part in more than a fifth of their cells.
TEST(ShopArt, EveryTicketPackDiffersFromEveryOtherInShapeOrMotif) {
  constexpr double kLeast = 0.2;
  const fs::path cache = fs::temp_directory_path() / fmt::format("quillfen-shop-art-{}", getpid());
  const std::vector<SpriteSource> sprites = LoadSprites(fs::path(QUILLFEN_ART_SOURCE) / "shop");
  std::vector<const SpriteSource*> packs;
  for (const std::string& name : kPacks) {
    const auto sprite = std::ranges::find(sprites, "shop/" + name, &SpriteSource::name);
    ASSERT_NE(sprite, sprites.end()) << name;
    packs.push_back(&*sprite);
  }
  const std::vector<Bitmap> pictures = RenderCache(cache).Render(packs);
  fs::remove_all(cache);

  std::vector<Drawing> shapes;
  for (const Bitmap& picture : pictures) shapes.push_back(DrawingOf(picture));
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (std::size_t j = i + 1; j < shapes.size(); ++j) {
      EXPECT_GE(Difference(shapes[i], shapes[j]), kLeast) << kPacks[i] << " and " << kPacks[j];
    }
  }
}

}  // namespace
}  // namespace qf::art
