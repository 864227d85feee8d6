/*
 * Carries pictures between files and memory through stb, as tightly packed rows of four-byte
 * pixels.
 */
#include "engine/draw/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/core/log.h"

namespace qf::inline engine {

std::optional<Bitmap> LoadPng(const std::string& file) {
  Bitmap bitmap;
  // Asking for four channels makes stb convert grey or RGB files too, so that the bytes copied
  // below fit `Pixel`; the deleter frees them on either return.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load(file.c_str(), &bitmap.width, &bitmap.height, nullptr, sizeof(Pixel)), &stbi_image_free);
  if (!data) {
    log::Error("Cannot load the picture {}: {}", file, stbi_failure_reason());
    return std::nullopt;
  }
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  std::memcpy(bitmap.pixels.data(), data.get(), bitmap.pixels.size() * sizeof(Pixel));
  return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::string& file) {
  // A stride of 0 tells stb that the rows follow each other without gaps.
  if (stbi_write_png(file.c_str(), bitmap.width, bitmap.height, sizeof(Pixel), bitmap.pixels.data(), 0)) return true;
  log::Error("Cannot write the picture {}", file);
  return false;
}

}  // namespace qf::inline engine
