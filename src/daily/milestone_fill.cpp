/*
 * Finds the first mark not yet passed and interpolates up to its near edge.
 */
#include "daily/milestone_fill.h"

#include <cmath>

namespace qf::daily {

float MilestoneFill(std::span<const MarkPoint> marks, int count) {
  if (marks.empty() || count <= 0) return 0;
  MarkPoint passed;
  for (const MarkPoint& mark : marks) {
    if (count == mark.point) return mark.aft_Value;
    if (count < mark.point) {
      // Between marks at 10 and 20, a count of 13 gives 3 / 9.
      const float share = static_cast<float>(count - passed.point) / static_cast<float>(mark.point - 1 - passed.point);
      return std::lerp(passed.aft_Value, mark.bef_Value, share);
    }
    passed = mark;
  }
  return 1;
}

}  // namespace qf::daily
