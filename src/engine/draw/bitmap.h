#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qf::inline engine {

/// Red, green, blue, alpha.
using Pixel = std::array<std::uint8_t, 4>;

// The share is at least 0 here, where adding a half before the cast rounds to the nearest.
constexpr std::uint8_t ToByte(float share) {
  return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}
constexpr Pixel ToPixel(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

/// A picture in memory, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
};

/// Both log why they failed.
std::optional<Bitmap> LoadPng(const std::string& file);
bool SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace qf::inline engine
