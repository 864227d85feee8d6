#pragma once

#include <array>
#include <string_view>

#include "engine/core/random.h"

// A plate's layer is its colour, so motifs name layers by their stains.
namespace qf::levels {

inline constexpr int kStainCount = 10;

/// The layers in the order in which they stand in for `stain` when its own is taken. It comes first itself.
std::array<int, kStainCount> StandIns(int stain);

/// Gives the free colours "a" to "e" five stains that go together.
class Palette {
 public:
  explicit Palette(Random& random);

  /// The layer of a stain's name or of a free colour. Throws std::runtime_error for any other word.
  int Stain(std::string_view name) const;

 private:
  std::array<int, 5> free_;
};

}  // namespace qf::levels
