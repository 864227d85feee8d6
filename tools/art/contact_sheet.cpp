/*
 * Lays the sprites out in rows on a sheet of fixed width, draws the background and all labels as
 * one SVG, then blends the rendered pictures on top. The layout runs first because the sheet's
 * height is known only after the last row. The lists of sprites and corners are filled in step, so
 * one index serves both.
 */
#include "art/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace qf::art {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 8;
constexpr int kLabelHeight = 30;
constexpr int kNarrowestCell = 70;
constexpr int kLetterWidth = 7;

void Blend(Bitmap& sheet, const Bitmap& picture, int left, int top) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const auto& over = picture.At(x, y);
      auto& under = sheet.At(left + x, top + y);
      // The sheet is opaque, so its alpha stays as it is: 200 at alpha 128 over 100 gives (200 *
      // 128 + 100 * 127) / 255 = 150.
      for (int i = 0; i < 3; ++i)
        under[i] = static_cast<uint8_t>((over[i] * over[3] + under[i] * (255 - over[3])) / 255);
    }
  }
}

}  // namespace

Bitmap DrawContactSheet(std::vector<SpriteSource> sprites, int cell, const RenderCache& cache) {
  std::vector<const SpriteSource*> shrunk;
  std::vector<std::pair<int, int>> corners;
  std::string labels;
  int left = kGap;
  int top = kGap;
  int bottom = top;
  for (auto& sprite : sprites) {
    FitWithin(sprite, cell);
    // Without a slash, find gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string name = sprite.name.substr(sprite.name.find('/') + 1);
    const int width = std::max({sprite.pixelWidth, kNarrowestCell, kLetterWidth * static_cast<int>(name.size())});
    if (left + width + kGap > kSheetWidth) {
      left = kGap;
      top = bottom;
    }
    shrunk.push_back(&sprite);
    corners.emplace_back(left + (width - sprite.pixelWidth) / 2, top);
    labels +=
        fmt::format(R"(<text x="{0}" y="{1}">{2}</text><text x="{0}" y="{1}" dy="12" opacity=".6">{3:g}x{4:g}</text>)",
                    left + width / 2, top + sprite.pixelHeight + kLabelHeight / 2, name, sprite.width, sprite.height);
    left += width + kGap;
    // The tallest cell so far decides where the next row starts.
    bottom = std::max(bottom, top + sprite.pixelHeight + kLabelHeight + kGap);
  }

  Bitmap sheet = Bitmap::FromSvg(
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="'M PLUS 1'" font-size="12" fill="#fff" )"
                  R"(text-anchor="middle"><rect width="100%" height="100%" fill="#4f7391"/>{}</svg>)",
                  labels),
      kSheetWidth, bottom);
  const auto pictures = cache.Render(shrunk);
  for (size_t i = 0; i < pictures.size(); ++i) Blend(sheet, pictures[i], corners[i].first, corners[i].second);
  return sheet;
}

}  // namespace qf::art
