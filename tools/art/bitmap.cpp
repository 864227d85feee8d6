/*
 * Turns SVG text or PNG bytes into pixels and pixels into PNG bytes, and copies one picture into
 * another. SVG goes through librsvg and cairo, which work with premultiplied colour, so FromSvg
 * converts the result to straight alpha and then lets BleedColours fill the clear pixels. PNG goes
 * through stb, with zlib put in place of its compressor by a macro that must be defined before the
 * stb header is included. Bytes that cannot be decoded give nullopt, while a bad SVG or a failed
 * encoding throws.
 */
#include "art/bitmap.h"

#include <librsvg/rsvg.h>
#include <stb_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Several times quicker than the compressor that stb brings, and the files are smaller.
unsigned char* Deflate(unsigned char* data, int size, int* packedSize, int /*quality*/) {
  constexpr int kLevel = 2;
  // compressBound gives the largest size the result can have, so compress2 never runs out of room;
  // it then overwrites capacity with the size used. stb releases the buffer with free(), so it
  // must come from malloc.
  uLongf capacity = compressBound(size);
  auto* packed = static_cast<unsigned char*>(std::malloc(capacity));
  if (packed == nullptr || compress2(packed, &capacity, data, size, kLevel) != Z_OK) {
    std::free(packed);
    // A null result makes stb's PNG writer fail, and ToPng then throws.
    return nullptr;
  }
  *packedSize = static_cast<int>(capacity);
  return packed;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS Deflate
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace qf::art {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

[[noreturn]] void Throw(GError* error) {
  const std::string message = error != nullptr ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

}  // namespace

Bitmap Bitmap::FromSvg(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) Throw(error);

  // Declared before the surface, which draws straight into this memory, so that it is destroyed
  // after it.
  std::vector<uint32_t> premultiplied(static_cast<size_t>(width) * height);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(premultiplied.data()), CAIRO_FORMAT_ARGB32,
                                          width, height, width * kChannels),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) Throw(error);
  cairo_surface_flush(surface.get());

  Bitmap bitmap(width, height);
  std::ranges::transform(premultiplied, bitmap.pixels_.begin(), [](uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return Pixel{};
    // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) /
    // 128 = 128.
    const auto straight = [&](int shift) {
      return static_cast<uint8_t>(std::min(255u, (((argb >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return Pixel{straight(16), straight(8), straight(0), static_cast<uint8_t>(alpha)};
  });
  bitmap.BleedColours();
  return bitmap;
}

// Clear pixels take the colour of a visible neighbour, so that filtering draws no dark fringe.
void Bitmap::BleedColours() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y)[kAlpha] != 0) continue;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx) {
          // A filled pixel keeps alpha 0, so it never counts as visible and colour spreads by one
          // pixel only. The last visible neighbour in the scan wins.
          if (const Pixel near = At(nx, ny); near[kAlpha] != 0) At(x, y) = {near[0], near[1], near[2], 0};
        }
      }
    }
  }
}

std::optional<Bitmap> Bitmap::FromPng(const std::string& bytes) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, nullptr, kChannels),
      stbi_image_free);
  if (!data) return std::nullopt;
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.pixels_.data(), data.get(), bitmap.pixels_.size() * kChannels);
  return bitmap;
}

std::string Bitmap::ToPng() const {
  // Trying all five filters on every row costs more than the compression itself.
  constexpr int kSubFilter = 1;
  [[maybe_unused]] static const int kFilter = stbi_write_force_png_filter = kSubFilter;
  std::string bytes;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, pixels_.data(), 0)) {
    throw std::runtime_error("cannot encode a PNG");
  }
  return bytes;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int border) {
  for (int y = -border; y < source.height_ + border; ++y) {
    for (int x = -border; x < source.width_ + border; ++x) {
      // Clamping repeats the edge: with a border of 2 and a source 4 wide, x runs from -2 to 5,
      // and columns 4 and 5 read column 3. At checks no bounds, so the target must have room for
      // the border.
      At(left + x, top + y) = source.At(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
    }
  }
}

}  // namespace qf::art
