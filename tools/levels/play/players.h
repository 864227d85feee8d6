#pragma once

#include <optional>

#include "engine/core/random.h"
#include "levels/play/plate_set.h"
#include "levels/play/solution.h"
#include "levels/play/table.h"

// Three ways to play a board to its end.
namespace qf::levels {

// Seconds a move.
inline constexpr float kQuickPace = 1;
inline constexpr float kSlowPace = 2;

struct Replayed {
  bool isWon = false;
  /// For each move that was made, the plates that were in motion.
  std::vector<PlateSet> moving;
  /// After a failure: the plates that covered the next target, or were left at the end.
  PlateSet inTheWay = 0;
};

/// Follows a solution as a person would: at about that pace, now and then later, and waiting for a covered hole.
Replayed Replay(Table& table, const Solution& solution, float pace, Random& random);

/// Thinks about each move once the board is at rest, and gives the moves if they won. It follows the order of `hint`,
/// the solution of a similar board, where that still makes sense.
std::optional<Solution> Improvise(Table& table, Random& random, const Solution& hint = {});

/// Makes random legal moves at the quick pace. True when that wins in time.
bool PlayAtRandom(Table& table, float seconds, Random& random);

}  // namespace qf::levels
