#pragma once

#include <string>
#include <vector>

#include "levels/play/solution.h"

// The checks of the shipped levels. Each gives its faults, one a line.
namespace qf::levels {

/// Validates both boards and replays their solutions at both paces.
std::vector<std::string> CheckLevel(int level);
/// What holds of the levels together: the order lists, no repeated board, and how the features are introduced.
std::vector<std::string> CheckCollection();

/// The moves that the step's tutorial makes the player begin with, if it has one.
Solution TutorialMoves(int level, bool isHard);

}  // namespace qf::levels
