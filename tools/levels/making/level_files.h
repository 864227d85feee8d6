#pragma once

#include <vector>

#include "gameplay/board/data/level_model.h"
#include "levels/play/solution.h"

// The levels and their tables in the source tree. All of these throw std::runtime_error.
namespace qf::levels {

struct StoredLevel {
  gameplay::LevelGameModel model;
  LevelNotes notes;

  static StoredLevel Load(int level);
  /// Leaves out the fields that have their default values.
  void Save() const;

  const gameplay::Step& Board(bool isHard) const { return isHard ? model.step2 : model.step1; }
  const BoardNotes& Notes(bool isHard) const { return isHard ? notes.step2 : notes.step1; }
};

gameplay::LevelGameModel LoadLevelModel(int level);
/// Those of the curriculum's levels that have been made.
std::vector<int> StoredLevels();

/// `mode` is "Default" or "DailyChallenge".
std::vector<int> LoadOrder(std::string_view mode);
void SaveOrder(std::string_view mode, const std::vector<int>& levels);

std::vector<gameplay::LevelConfigItem> LoadTimeTable();
void SaveTimeTable(const std::vector<gameplay::LevelConfigItem>& rows);

}  // namespace qf::levels
