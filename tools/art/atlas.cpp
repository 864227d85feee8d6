#include "art/atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "engine/draw/page_file.h"

namespace qf::art {
namespace {

constexpr int kBorder = 2;  // Repeated edge pixels around a sprite, so that filtering never reads its neighbour.
constexpr int kPageSide = 2048;
constexpr int kPageSideStep = 128;
constexpr int kLargeArea = 300'000;  // Pixels. Such a picture is alone on its page, and so loaded only when shown.
// How far inside its opaque pixels an opaque area is said to end: a picture drawn small is sampled from a smaller copy
// of its page, where each texel mixes this many of the page's.
constexpr int kOpaqueMargin = 16;
// A corner cut shorter than this share of the picture's shorter side is not worth the quads it takes.
constexpr int kLeastCornerShare = 8;
// A second opaque area is kept where at least this part of it, one in so many, lies outside the first.
constexpr int kLeastNewShare = 5;

struct Page {
  struct Spot {
    int x, y;
  };

  int width = 0;
  int height = 0;
  std::vector<const SpriteSource*> sprites;
  std::vector<Spot> spots;

  void Add(const SpriteSource& sprite, int left, int top) {
    sprites.push_back(&sprite);
    spots.push_back({left + kBorder, top + kBorder});
    width = std::max(width, left + sprite.pixelWidth + 2 * kBorder);
    height = std::max(height, top + sprite.pixelHeight + 2 * kBorder);
  }
};

bool IsAlone(const SpriteSource& sprite) {
  return sprite.page == "alone" || sprite.pixelWidth * sprite.pixelHeight >= kLargeArea ||
         std::max(sprite.pixelWidth, sprite.pixelHeight) + 2 * kBorder > kPageSide;
}

// As many of the sprites as fit a square of that side.
Page Fill(const std::vector<const SpriteSource*>& sprites, int side) {
  std::vector<stbrp_rect> rects;
  rects.reserve(sprites.size());
  for (const auto* sprite : sprites) {
    rects.push_back({.w = sprite->pixelWidth + 2 * kBorder, .h = sprite->pixelHeight + 2 * kBorder});
  }
  stbrp_context context;
  std::vector<stbrp_node> nodes(side);
  stbrp_init_target(&context, side, side, nodes.data(), side);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  Page page;
  for (size_t i = 0; i < rects.size(); ++i) {
    if (rects[i].was_packed) page.Add(*sprites[i], rects[i].x, rects[i].y);
  }
  return page;
}

// Onto pages as small as they fit.
void PackGroup(std::vector<const SpriteSource*> waiting, std::vector<Page>& pages) {
  while (!waiting.empty()) {
    Page page;
    for (int side = kPageSideStep; side <= kPageSide && page.sprites.size() < waiting.size(); side += kPageSideStep) {
      page = Fill(waiting, side);
    }
    std::erase_if(waiting, [&](const auto* sprite) { return std::ranges::count(page.sprites, sprite) > 0; });
    pages.push_back(std::move(page));
  }
}

std::vector<Page> Pack(const std::vector<SpriteSource>& sprites) {
  std::vector<Page> pages;
  std::vector<std::string> groups{""};
  std::map<std::string, std::vector<const SpriteSource*>> waiting;
  for (const auto& sprite : sprites) {
    if (IsAlone(sprite)) {
      pages.emplace_back().Add(sprite, 0, 0);
      continue;
    }
    if (!waiting.contains(sprite.page) && !sprite.page.empty()) groups.push_back(sprite.page);
    waiting[sprite.page].push_back(&sprite);
  }
  for (const std::string& group : groups) PackGroup(std::move(waiting[group]), pages);
  return pages;
}

std::string DrawPage(const Page& page, const RenderCache& cache) {
  std::string recipe = fmt::format("page {}", kBorder);
  for (size_t i = 0; i < page.sprites.size(); ++i) {
    recipe += fmt::format(" {},{} {}", page.spots[i].x, page.spots[i].y, RenderCache::Recipe(*page.sprites[i]));
  }
  return cache.Png(recipe, [&] {
    const auto pictures = cache.Render(page.sprites);
    Bitmap bitmap(page.width, page.height);
    for (size_t i = 0; i < pictures.size(); ++i) bitmap.Paste(pictures[i], page.spots[i].x, page.spots[i].y, kBorder);
    return bitmap;
  });
}

// In the game's own page format.
Bitmap WritePage(const std::string& png, const std::filesystem::path& file) {
  std::optional<Bitmap> drawn = Bitmap::FromPng(png);
  if (!drawn) throw std::runtime_error("A drawn page cannot be read back for " + file.string());
  engine::Bitmap page{drawn->Width(), drawn->Height()};
  page.pixels.reserve(static_cast<size_t>(page.width) * page.height);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) page.pixels.push_back(drawn->At(x, y));
  }
  WritePageFile(page, file.string());
  return std::move(*drawn);
}

void Describe(const Page& page, const Bitmap& drawn, pugi::xml_node element) {
  for (size_t i = 0; i < page.sprites.size(); ++i) {
    const SpriteSource& sprite = *page.sprites[i];
    pugi::xml_node entry = element.append_child("Sprite");
    entry.append_attribute("name") = sprite.name.c_str();
    entry.append_attribute("x") = page.spots[i].x;
    entry.append_attribute("y") = page.spots[i].y;
    entry.append_attribute("w") = sprite.pixelWidth;
    entry.append_attribute("h") = sprite.pixelHeight;
    entry.append_attribute("width") = fmt::format("{:g}", sprite.width).c_str();
    entry.append_attribute("height") = fmt::format("{:g}", sprite.height).c_str();
    entry.append_attribute("slice") = sprite.slice.empty() ? "0 0 0 0" : sprite.slice.c_str();
    entry.append_attribute("pivot") = sprite.pivot.c_str();
    const bool isAlone = page.sprites.size() == 1;
    std::string opaque;
    for (const PixelArea& area :
         OpaqueAreas(drawn, page.spots[i].x, page.spots[i].y, sprite.pixelWidth, sprite.pixelHeight, isAlone)) {
      opaque += fmt::format("{}{} {} {} {}", opaque.empty() ? "" : " ", area.x, area.y, area.width, area.height);
    }
    if (!opaque.empty()) entry.append_attribute("opaque") = opaque.c_str();
    const int clear = ClearCorner(drawn, page.spots[i].x, page.spots[i].y, sprite.pixelWidth, sprite.pixelHeight);
    if (clear > 0) entry.append_attribute("clear") = clear;
  }
}

}  // namespace

std::vector<PixelArea> OpaqueAreas(const Bitmap& page, int x, int y, int width, int height, bool isAlone) {
  const auto isOpaque = [&](int left, int top, int right, int bottom) {
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) {
        if (page.At(column, row)[3] != 255) return false;
      }
    }
    return true;
  };
  struct Sides {
    int left, top, right, bottom;
  };
  // Outwards, for as long as the row or column gained is opaque.
  const auto grow = [&](Sides& sides, bool across, bool up) {
    auto& [left, top, right, bottom] = sides;
    for (bool grew = true; grew;) {
      grew = false;
      if (across && left > x && isOpaque(left - 1, top, left, bottom)) --left, grew = true;
      if (across && right < x + width && isOpaque(right, top, right + 1, bottom)) ++right, grew = true;
      if (up && top > y && isOpaque(left, top - 1, right, top)) --top, grew = true;
      if (up && bottom < y + height && isOpaque(left, bottom, right, bottom + 1)) ++bottom, grew = true;
    }
  };
  const int middleX = x + width / 2, middleY = y + height / 2;
  if (width <= 2 * kOpaqueMargin || height <= 2 * kOpaqueMargin ||
      !isOpaque(middleX, middleY, middleX + 1, middleY + 1)) {
    return {};
  }
  // From the middle both ways at once, then a band of the middle half of that across, and a column up. The largest is
  // kept, and another where much of it lies outside that one: a disc is covered better by a cross than by a square.
  std::vector<PixelArea> found;
  Sides square{middleX, middleY, middleX + 1, middleY + 1};
  grow(square, true, true);
  // Half as high or as wide as that, as far as it goes the other way.
  const int quarterHeight = (square.bottom - square.top) / 4, quarterWidth = (square.right - square.left) / 4;
  const Sides band{square.left, square.top + quarterHeight, square.right, square.bottom - quarterHeight};
  const Sides column{square.left + quarterWidth, square.top, square.right - quarterWidth, square.bottom};
  for (const auto& [start, across, up] : {std::tuple{square, true, true}, {band, true, false}, {column, false, true}}) {
    Sides sides = start;
    grow(sides, across, up);
    // Alone on its page, the picture's own edge is the page's, past which filtering repeats the edge.
    const auto margin = [&](int side, int edge) { return isAlone && side == edge ? 0 : kOpaqueMargin; };
    const int left = sides.left + margin(sides.left, x), top = sides.top + margin(sides.top, y);
    const int right = sides.right - margin(sides.right, x + width);
    const int bottom = sides.bottom - margin(sides.bottom, y + height);
    if (right > left && bottom > top) found.push_back({left, top, right - left, bottom - top});
  }
  const auto size = [](const PixelArea& area) { return area.width * area.height; };
  std::ranges::sort(found, std::greater{}, size);
  std::vector<PixelArea> kept;
  for (const PixelArea& area : found) {
    if (kept.empty()) {
      kept.push_back(area);
      continue;
    }
    const PixelArea& first = kept.front();
    const int sharedWidth = std::min(first.x + first.width, area.x + area.width) - std::max(first.x, area.x);
    const int sharedHeight = std::min(first.y + first.height, area.y + area.height) - std::max(first.y, area.y);
    const int shared = std::max(sharedWidth, 0) * std::max(sharedHeight, 0);
    if (size(area) - shared >= size(area) / kLeastNewShare) {
      kept.push_back(area);
      break;
    }
  }
  return kept;
}

int ClearCorner(const Bitmap& page, int x, int y, int width, int height) {
  // The least sum of the distances from a corner to a pixel that is not clear, along both sides, of all four corners.
  int nearest = width + height;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (page.At(x + column, y + row)[3] == 0) continue;
      const int across = std::min(column, width - 1 - column), up = std::min(row, height - 1 - row);
      nearest = std::min(nearest, across + up);
    }
  }
  // A texel drawn from the smallest copy of the page mixes those up to the margin away across and up.
  // Half the shorter side at most, where the cuts of two corners meet.
  const int shorter = std::min(width, height);
  const int cut = std::min(nearest - 2 * kOpaqueMargin, shorter / 2);
  return cut * kLeastCornerShare >= shorter ? cut : 0;
}

void WriteAtlas(const std::string& name, const std::vector<SpriteSource>& sprites, const RenderCache& cache,
                const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  const auto pageFile = [&](size_t index) { return fmt::format("{}-{}.page", name, index); };
  const auto pages = Pack(sprites);
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("Atlas");
  for (size_t i = 0; i < pages.size(); ++i) {
    const Bitmap drawn = WritePage(DrawPage(pages[i], cache), out / pageFile(i));
    pugi::xml_node element = root.append_child("Page");
    element.append_attribute("file") = pageFile(i).c_str();
    Describe(pages[i], drawn, element);
  }
  for (size_t stale = pages.size(); std::filesystem::remove(out / pageFile(stale));) ++stale;
  // Pages were PNG files once, which a build folder may still hold.
  for (size_t old = 0; std::filesystem::remove(out / fmt::format("{}-{}.png", name, old));) ++old;

  std::ostringstream text;
  document.save(text, "  ");
  WriteFile(out / (name + ".xml"), text.str());
}

}  // namespace qf::art
