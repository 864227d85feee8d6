#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qf::inline engine {

/// Turns a coverage bitmap into a signed distance field `shrink` times smaller. 128 lies on the shape's edge, 255 is
/// `spread` output pixels inside it and 0 as far outside. Width and height must be multiples of `shrink`.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height, int shrink,
                                            float spread);

}  // namespace qf::inline engine
