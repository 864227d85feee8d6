#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/record.h"

namespace qf::levels {

/// A screw goes from one hole to another, by their indices.
struct Move {
  int from = 0;
  int to = 0;
  /// It goes through a plate's own hole. Any other move waits until no plate is over its target.
  bool pins = false;
  /// It is not made before the plates have come to rest.
  bool isPatient = false;

  bool operator==(const Move&) const = default;
};

using Solution = std::vector<Move>;

/// "0>5 1+0 ~2>6": '+' for a move that pins, '~' before a patient one.
std::string ToText(const Solution& solution);
/// Throws std::runtime_error.
Solution ParseSolution(std::string_view text);

/// What is kept of a board outside the game's assets.
struct BoardNotes {
  std::string motif;
  std::string moves;
  int randomWinPercent = 0;
};
BOOST_DESCRIBE_STRUCT(BoardNotes, (), (motif, moves, randomWinPercent))

struct LevelNotes {
  BoardNotes step1;
  BoardNotes step2;

  static std::string Path(int level);
  /// Throws std::runtime_error.
  static LevelNotes Load(int level);
  void Save(int level) const;
};
BOOST_DESCRIBE_STRUCT(LevelNotes, (), (step1, step2))

}  // namespace qf::levels
