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

}  // namespace qf::drive
