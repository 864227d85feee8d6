#pragma once

#include "drive/driver.h"

namespace qf::gameplay {
class Hole;
class Level;
}  // namespace qf::gameplay

namespace qf::drive {

/// The board of a step that is neither won nor lost yet, if any.
gameplay::Level* BoardInPlay();
Vec2 CanvasPointOf(const gameplay::Hole& hole);
/// Touches a hole, which the board hears only when nothing on the canvas takes the touch first; fails otherwise.
void TapHole(Driver& driver, const gameplay::Hole& hole);

}  // namespace qf::drive
