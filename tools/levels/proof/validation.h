#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gameplay/board/data/level_model.h"

namespace qf::levels {

/// What the rules demand of a board and it does not keep, each as "field: what is wrong".
std::vector<std::string> FindFaults(const gameplay::Step& step);

/// The plates of a board, each as a coarse box, sorted; the same for a mirrored or recoloured board. Overlay plates do
/// not count.
std::vector<std::uint64_t> PlateBoxes(const gameplay::Step& step);
/// The same for two boards whose plates are alike but for colour or mirroring.
std::uint64_t Fingerprint(const gameplay::Step& step);
/// The share of the larger board's plates, from 0 to 1, that the other has too; `PlateBoxes` of each.
float Likeness(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b);
/// Boards made from now on share no more of their plates with another; `check` refuses a board above `kMostLikeness`.
inline constexpr float kMostMadeLikeness = 0.9f;
inline constexpr float kMostLikeness = 0.95f;

/// The `PlateBoxes` of boards that new ones must not copy.
class Taken {
 public:
  void Add(const gameplay::Step& step) { boards_.push_back(PlateBoxes(step)); }
  void Add(const Taken& other) { boards_.insert(boards_.end(), other.boards_.begin(), other.boards_.end()); }
  /// Shares more than `kMostMadeLikeness` of its plates with one of them.
  bool IsCopied(const gameplay::Step& step) const;

 private:
  std::vector<std::vector<std::uint64_t>> boards_;
};

}  // namespace qf::levels
