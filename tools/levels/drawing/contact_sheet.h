#pragma once

#include <span>
#include <string>

#include "gameplay/board/data/level_model.h"

namespace qf::levels {

struct SheetCell {
  std::string caption;
  gameplay::Step step;
};

/// The boards side by side in flat colours, as the bytes of a PNG file.
std::string DrawContactSheet(std::span<const SheetCell> cells, int columns, int cellWidth);

}  // namespace qf::levels
