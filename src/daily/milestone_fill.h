#pragma once

#include <span>

namespace qf::daily {

// A gift on a progress bar. The fill stops at its near edge one count short of it, and passes under it on arrival.
struct MarkPoint {
  int point = 0;
  float bef_Value = 0;  // the fill at `point` - 1
  float aft_Value = 0;  // the fill at `point`
};

// The bar's fill, from 0 to 1, for marks in ascending order.
float MilestoneFill(std::span<const MarkPoint> marks, int count);

}  // namespace qf::daily
