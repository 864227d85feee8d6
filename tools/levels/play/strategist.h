#pragma once

#include <array>
#include <optional>

#include "engine/core/random.h"
#include "levels/play/board_view.h"
#include "levels/play/solution.h"

namespace qf::levels {

/// Chooses moves by rules of thumb: take the plate that costs the fewest holes and has a clear way down, and park the
/// screws out of that way. It only guesses at what a move will do; the board decides. Each has whims of its own, so
/// a search is many games by different strategists.
class Strategist {
 public:
  Strategist(Random& random, Solution hint);

  /// None when it gives up.
  std::optional<Move> Choose(const BoardView& view);

 private:
  std::optional<Move> NextHinted(const BoardView& view);
  float PlateMerit(const BoardView& view, int index) const;
  float ScrewMerit(const BoardView& view, int index, int hole) const;
  float ParkingCost(const BoardView& view, int goal, int from, int to) const;
  /// Of the moves since a plate last left.
  int TimesMoved(int Move::*end, int hole) const;

  Random& random_;
  Solution hint_;
  std::array<float, kMaxPlates> whims_;
  Solution recent_;
  int platesLeft_ = 0;
  int goal_ = -1;
};

}  // namespace qf::levels
