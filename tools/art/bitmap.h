#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qf::art {

// A picture in memory: RGBA with straight alpha, top row first.
class Bitmap {
 public:
  using Pixel = std::array<uint8_t, 4>;

  Bitmap() = default;
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

  // Throws std::runtime_error when the text cannot be drawn.
  static Bitmap FromSvg(const std::string& svg, int width, int height);
  static std::optional<Bitmap> FromPng(const std::string& bytes);
  std::string ToPng() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Copies `source` to (left, top) and repeats its edge pixels `border` times around it.
  void Paste(const Bitmap& source, int left, int top, int border);

 private:
  void BleedColours();

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace qf::art
