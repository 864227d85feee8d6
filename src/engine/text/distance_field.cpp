#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace qf::inline engine {
namespace {

// Larger than any squared distance in a glyph, yet small enough for floats to keep the differences between sums.
constexpr float kFar = 1e6f;

// The exact squared distance transform of one row or column: the lower envelope of a parabola at every sample.
class LineTransform {
 public:
  explicit LineTransform(int longest) : values_(longest), roots_(longest), starts_(longest + 1) {}

  void Run(float* line, int stride, int count) {
    for (int i = 0; i < count; ++i) values_[i] = line[i * stride];
    int top = 0;
    roots_[0] = 0;
    starts_[0] = -INFINITY;
    for (int i = 1; i < count; ++i) {
      float start = Crossing(roots_[top], i);
      while (start <= starts_[top]) start = Crossing(roots_[--top], i);
      roots_[++top] = i;
      starts_[top] = start;
    }
    starts_[top + 1] = INFINITY;
    for (int i = 0, k = 0; i < count; ++i) {
      while (starts_[k + 1] < i) ++k;
      line[i * stride] = values_[roots_[k]] + (i - roots_[k]) * (i - roots_[k]);
    }
  }

 private:
  float Crossing(int a, int b) const { return (values_[b] - values_[a] + (b * b - a * a)) / (2 * (b - a)); }

  std::vector<float> values_;
  std::vector<int> roots_;
  std::vector<float> starts_;
};

void Transform(std::vector<float>& grid, int width, int height) {
  LineTransform transform(std::max(width, height));
  for (int x = 0; x < width; ++x) transform.Run(&grid[x], width, height);
  for (int y = 0; y < height; ++y) transform.Run(&grid[y * width], 1, width);
}

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height, int shrink,
                                            float spread) {
  std::vector<float> toInside(coverage.size());
  std::vector<float> toOutside(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // A partly covered pixel tells where the edge passes within it.
    const float depth = coverage[i] / 255.f - 0.5f;
    toInside[i] = coverage[i] == 0 ? kFar : depth < 0 ? depth * depth : 0;
    toOutside[i] = coverage[i] == 255 ? kFar : depth > 0 ? depth * depth : 0;
  }
  Transform(toInside, width, height);
  Transform(toOutside, width, height);

  const int columns = width / shrink;
  std::vector<float> sums(columns * (height / shrink));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      sums[y / shrink * columns + x / shrink] +=
          std::sqrt(toOutside[y * width + x]) - std::sqrt(toInside[y * width + x]);
    }
  }
  std::vector<std::uint8_t> field(sums.size());
  const float scale = 127.5f / (spread * shrink * shrink * shrink);
  std::ranges::transform(sums, field.begin(), [scale](float sum) { return std::clamp(128 + sum * scale, 0.f, 255.f); });
  return field;
}

}  // namespace qf::inline engine
