#pragma once

#include <map>
#include <set>

#include "levels/drawing/picture.h"
#include "levels/making/curriculum.h"
#include "levels/proof/prover.h"
#include "levels/proof/validation.h"

namespace qf::levels {

struct MadeBoard {
  gameplay::Step step;
  BoardNotes notes;
};

/// Draws boards until one is as its recipe asks and proves to be winnable.
class Maker {
 public:
  /// `taken` holds the boards that must not be copied.
  Maker(const MotifBook& book, Taken taken, std::uint64_t seed);

  /// Adds to the boards that must not be repeated.
  void Avoid(const Taken& taken) { taken_.Add(taken); }
  /// Tries the motifs in turn. Throws std::runtime_error when none gives a board.
  MadeBoard Make(const Recipe& recipe, std::span<const Motif* const> motifs);
  /// The notes for a board that was written by hand. Throws std::runtime_error when no solution is found.
  BoardNotes Prove(const gameplay::Step& step, const Recipe& recipe, const Solution& opening);

 private:
  std::optional<MadeBoard> Complete(const Picture& picture, const Recipe& recipe);
  std::nullopt_t Refuse(const std::string& reason);
  /// The best solution of a number of games that passes its trials.
  std::optional<Solution> Solve(const gameplay::Step& step, const Solution& opening = {});
  int RandomWinPercent(const gameplay::Step& step, const Recipe& recipe, const Solution& solution);
  void SetFuses(gameplay::Step& step, const Solution& solution);

  const MotifBook& book_;
  Taken taken_;
  /// Why pictures were turned down, for the message when none is taken.
  std::map<std::string, int> refusals_;
  Random random_;
  Prover prover_;
};

}  // namespace qf::levels
