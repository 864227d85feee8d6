#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The commands that write levels and pictures of them. They throw std::runtime_error.
namespace qf::levels {

struct MakeOptions {
  /// 1 or 2 to replace only that step, 0 for both.
  int step = 0;
  /// Empty for the casting's choice.
  std::string motif;
  std::uint64_t seed = 0;
  /// Features that the step has besides those of its recipe, by their names in `kFeatures`.
  std::vector<std::string> features;
  /// Features of the recipe that the step goes without.
  std::vector<std::string> omitted;
  /// The boards stay as they are, and only their notes are made anew.
  bool keepsBoards = false;
};

void MakeLevel(int level, const MakeOptions& options);
/// The two order lists and the time table, for the levels that are stored.
void WriteTables();

/// Prints a line for each step: level, step, plates, moves, and how often in percent a player making random legal
/// moves wins it in `games` games within the step's time.
void MeasureLevel(int level, int games);

/// `step` as in `MakeOptions`.
void DrawLevels(const std::vector<int>& levels, int step, const std::string& file);
/// Each motif at each number of plates. No names means all motifs.
void DrawMotifs(const std::vector<std::string>& names, const std::vector<int>& plates, const std::string& file);

}  // namespace qf::levels
