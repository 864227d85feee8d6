/*
 * Turns colour names into stain numbers and ranks the substitutes for each stain. A Palette picks
 * one row of free colours when it is made, so the letters "a" to "e" keep their meaning for as
 * long as it lives. Stains count from 1, while the tables are indexed from 0.
 */
#include "levels/drawing/stains.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qf::levels {
namespace {

enum Layer { Coral = 1, Blue, Honey, Green, Plum, Teal, Brown, Orange, Pink, White };

// In the order of Layer, since Stain derives the number from the index.
constexpr std::array<std::string_view, kStainCount> kNames{"coral", "blue",  "honey",  "green", "plum",
                                                           "teal",  "brown", "orange", "pink",  "white"};

// Row stain - 1 lists all ten stains once, beginning with the stain itself. SeparateLayers needs
// that first entry to leave a colour unchanged.
constexpr std::array<std::array<int, kStainCount>, kStainCount> kStandIns{{
    {Coral, Orange, Pink, Honey, Plum, Brown, White, Blue, Teal, Green},
    {Blue, Teal, Plum, White, Green, Pink, Honey, Coral, Orange, Brown},
    {Honey, Orange, White, Coral, Brown, Green, Pink, Teal, Blue, Plum},
    {Green, Teal, Honey, Blue, Brown, Orange, White, Coral, Plum, Pink},
    {Plum, Pink, Blue, Coral, Teal, White, Honey, Orange, Green, Brown},
    {Teal, Blue, Green, White, Plum, Honey, Pink, Coral, Orange, Brown},
    {Brown, Orange, Honey, Coral, Plum, White, Green, Teal, Blue, Pink},
    {Orange, Honey, Coral, Brown, Pink, White, Plum, Green, Teal, Blue},
    {Pink, Plum, Coral, White, Orange, Honey, Blue, Teal, Green, Brown},
    {White, Blue, Honey, Pink, Teal, Plum, Orange, Coral, Green, Brown},
}};

// Neighbours in a row differ in lightness or warmth, since motifs lay "b" on "a" and "c" on "b".
constexpr std::array<std::array<int, 5>, 9> kPalettes{{
    {Coral, Honey, Teal, Plum, Blue},
    {Blue, Honey, Coral, Teal, Plum},
    {Teal, Orange, Plum, Honey, Blue},
    {Plum, Honey, Teal, Pink, Blue},
    {Orange, Blue, Honey, Coral, Teal},
    {Pink, Teal, Honey, Plum, Blue},
    {Green, Coral, Honey, Blue, Plum},
    {Blue, Pink, Plum, Honey, Teal},
    {Coral, Blue, Honey, Green, Plum},
}};

}  // namespace

// A stain outside 1 to 10 throws std::out_of_range.
std::array<int, kStainCount> StandIns(int stain) { return kStandIns.at(stain - 1); }

Palette::Palette(Random& random) : free_(random.Pick(kPalettes)) {}

int Palette::Stain(std::string_view name) const {
  // With the first palette "c" is entry 2, Teal, which is 6; the name "teal" at index 5 also gives
  // 6.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'e') return free_[name[0] - 'a'];
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw std::runtime_error(fmt::format("'{}' is no colour", name));
  return static_cast<int>(found - kNames.begin()) + 1;
}

}  // namespace qf::levels
