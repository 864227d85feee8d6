#pragma once

#include <set>

#include "levels/drawing/picture.h"
#include "levels/making/curriculum.h"
#include "levels/proof/prover.h"

namespace qf::levels {

struct MadeBoard {
  gameplay::Step step;
  BoardNotes notes;
};

/// Draws boards until one is as its recipe asks and proves to be winnable.
class Maker {
 public:
  /// `taken` holds the fingerprints of the boards that must not be repeated.
  Maker(const MotifBook& book, std::set<std::uint64_t> taken, std::uint64_t seed);

  /// Tries the motifs in turn. Throws std::runtime_error when none gives a board.
  MadeBoard Make(const Recipe& recipe, std::span<const Motif* const> motifs);
  /// The notes for a board that was written by hand. Throws std::runtime_error when no solution is found.
  BoardNotes Prove(const gameplay::Step& step, const Recipe& recipe, const Solution& opening);

 private:
  std::optional<MadeBoard> Complete(const Picture& picture, const Recipe& recipe);
  /// The best solution of a number of games that passes its trials.
  std::optional<Solution> Solve(const gameplay::Step& step, const Solution& opening = {});
  int RandomWinPercent(const gameplay::Step& step, const Recipe& recipe, const Solution& solution);
  void SetFuses(gameplay::Step& step, const Solution& solution);

  const MotifBook& book_;
  std::set<std::uint64_t> taken_;
  Random random_;
  Prover prover_;
};

}  // namespace qf::levels
