#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "levels/drawing/shape_families.h"
#include "levels/play/plate_set.h"

namespace qf::levels {

struct ScrewSpot {
  Vec2 position;
  /// The plates that it passes through.
  PlateSet plates = 0;
};

struct ScrewLayout {
  std::vector<ScrewSpot> screws;
  /// When no layout was found: the plate that was most often left without a hold.
  int loosePlate = -1;
};

/// Few screws, shared at the joints and mirrored where the picture is, such that none is half under a plate and every
/// plate either has two or hangs in balance on one.
ScrewLayout LayOutScrews(std::span<const Plate> plates, Random& random);

}  // namespace qf::levels
