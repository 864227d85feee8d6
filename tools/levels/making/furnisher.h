#pragma once

#include <optional>

#include "levels/drawing/picture.h"
#include "levels/making/curriculum.h"

namespace qf::levels {

/// Bombs start with this count, until a solution shows what they should be.
inline constexpr int kUnsetFuse = 999;

/// Makes a board of a picture: adds the recipe's features, and `spares` holes that are free from the start. The same
/// seed gives the same features whatever the number of spares. None when something finds no place.
std::optional<gameplay::Step> Furnish(const Picture& picture, const Recipe& recipe, int spares, std::uint64_t seed);

}  // namespace qf::levels
