#pragma once

#include <optional>

#include "gameplay/board/data/level_model.h"
#include "levels/play/players.h"
#include "levels/proof/sandbox_table.h"

namespace qf::levels {

/// One replay of a solution.
struct Trial : Replayed {
  float seconds = 0;
  /// Every locked hole was opened and every timer bomb knocked away.
  bool reachedItems = false;
  /// For each bomb, how far it counted down.
  std::vector<int> bombCounts;
};

/// Answers questions about boards by playing them.
class Prover {
 public:
  /// `check` repeats the first two trials: one at the quick pace, one at the slow.
  static constexpr int kCheckedTrials = 2;
  static constexpr int kSlowTrial = 1;

  /// No plate moves when the board is left alone.
  bool StandsStill(const gameplay::Step& step);

  /// Even numbers are at the quick pace. Each has its own delays, and moves the plates by a hair, as the arithmetic
  /// of another machine might.
  Trial Try(const gameplay::Step& step, const Solution& solution, int number);

  /// One game of a strategist.
  std::optional<Solution> Attempt(const gameplay::Step& step, Random& random, const Solution& opening = {});
  /// Makes moves patient until the solution passes its trials. None when it is too fragile for that.
  std::optional<Solution> Harden(const gameplay::Step& step, Solution solution, int maxPatientMoves);

  /// The board can be won whichever of its top plates is burnt at the start.
  bool SurvivesBurns(const gameplay::Step& step, const Solution& solution, Random& random);
  int RandomWinPercent(const gameplay::Step& step, float seconds, int games, Random& random);

 private:
  SandboxTable table_;
};

}  // namespace qf::levels
