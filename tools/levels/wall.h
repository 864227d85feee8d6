#pragma once

#include "engine/core/math.h"

// Where things may stand on the wall, in world units.
namespace qf::levels {

/// Inside the board's frame, all of which shows between the bars of the HUD on a 9:16 window with the banner.
inline constexpr Rect kWall{{-4.37f, -5.47f}, {4.37f, 5.47f}};
/// Where the centre of a hole, a key or a bomb may be.
inline constexpr Rect kHoleArea{{-3.95f, -5.05f}, {3.95f, 5.05f}};
/// The height of the row of spare holes.
inline constexpr float kShelfY = 4.8f;
/// What is left for the picture under that row.
inline constexpr Rect kStage{{-4.2f, -5.25f}, {4.2f, 4.2f}};

/// Between two holes: a little more than a tap area.
inline constexpr float kHoleSpacing = 0.95f;
/// From the centre of a screw to the edge of a plate, so that its head does not hang over.
inline constexpr float kScrewMargin = 0.35f;

}  // namespace qf::levels
