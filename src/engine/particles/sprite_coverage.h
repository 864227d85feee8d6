#pragma once

#include <span>

#include "engine/draw/sprite.h"

namespace qf::inline engine {

/// The side of the grid on which a sprite's alpha is sampled.
inline constexpr int kCoverageGrid = 48;

/// The middles of the grid's cells where the sprite is opaque, from (0, 0) to (1, 1). The first call for a page reads
/// its file.
std::span<const Vec2> OpaquePoints(const SpriteFrame& frame);

}  // namespace qf::inline engine
