#pragma once

#include <bit>
#include <cstdint>

namespace qf::levels {

/// One bit for each plate of a board.
using PlateSet = std::uint64_t;
inline constexpr int kMaxPlates = 64;
constexpr PlateSet Only(int plate) { return PlateSet{1} << plate; }

template <class Visit>
void ForEachPlate(PlateSet plates, Visit visit) {
  for (; plates != 0; plates &= plates - 1) visit(std::countr_zero(plates));
}

}  // namespace qf::levels
