/*
 * Reads and writes the JSON of levels, level orders and the time table in the source tree. Loading
 * goes through one helper that puts the path in front of the error. Saving lays the text out by
 * hand, one row a line, and drops fields that equal those of a default-made record, so a reader
 * has to fill absent fields with the same defaults. A stored level is two files, the board and its
 * notes, and the notes' file is what marks the level as made.
 */
#include "levels/making/level_files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "foundation/records/record_json.h"
#include "levels/making/curriculum.h"
#include "levels/play/files.h"

namespace qf::levels {
namespace {

using namespace gameplay;
using Tree = nlohmann::ordered_json;

std::string LevelPath(int level) { return SourcePath(fmt::format("assets/Level/LevelData_{}.json", level)); }
std::string OrderPath(std::string_view mode) {
  return SourcePath(fmt::format("assets/TextAsset/LevelOrder{}.json", mode));
}
std::string TimeTablePath() { return SourcePath("assets/TextAsset/LevelConfig.json"); }

template <class Record>
Record Load(const std::string& path) {
  try {
    return ParseRecord<Record>(ReadFile(path));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

// Walks the defaults rather than the tree, so that erasing from the tree does not disturb the
// loop. A nested object that differs somewhere is kept and thinned in turn, while an array is
// compared as a whole. A row's own "id" stays even at its default value.
void DropDefaults(Tree& tree, const Tree& defaults) {
  for (const auto& [key, value] : defaults.items()) {
    if (tree[key] == value && key != "id") {
      tree.erase(key);
    } else if (value.is_object()) {
      DropDefaults(tree[key], value);
    }
  }
}

/// One row a line, so that a changed level makes a readable difference.
template <class Row>
std::string Rows(const std::vector<Row>& rows, std::string_view indent) {
  std::vector<std::string> lines;
  for (const Row& row : rows) {
    Tree tree = Tree::parse(WriteRecord(row));
    DropDefaults(tree, Tree::parse(WriteRecord(Row{})));
    lines.push_back(fmt::format("{}  {}", indent, tree.dump()));
  }
  return fmt::format("[\n{}\n{}]", fmt::join(lines, ",\n"), indent);
}

std::string ToText(const Step& step) {
  std::vector<std::string> lists;
  const auto add = [&](std::string_view name, const auto& rows) {
    if (!rows.empty()) lists.push_back(fmt::format("    \"{}\": {}", name, Rows(rows, "    ")));
  };
  add("holeModels", step.holeModels);
  add("ironModes", step.ironModes);
  add("itemBoomModels", step.itemBoomModels);
  add("keyModels", step.keyModels);
  add("ironOverlayModels", step.ironOverlayModels);
  add("itemRopeModels", step.itemRopeModels);
  return fmt::format("{{\n{}\n  }}", fmt::join(lists, ",\n"));
}

}  // namespace

LevelGameModel LoadLevelModel(int level) { return Load<LevelGameModel>(LevelPath(level)); }

StoredLevel StoredLevel::Load(int level) { return {LoadLevelModel(level), LevelNotes::Load(level)}; }

// Both file names come from the model's own level number. The notes go last: StoredLevels looks
// for their file, so a new level is not listed until its board is on disk.
void StoredLevel::Save() const {
  WriteFile(LevelPath(model.level), fmt::format("{{\n  \"level\": {},\n  \"step1\": {},\n  \"step2\": {}\n}}\n",
                                                model.level, ToText(model.step1), ToText(model.step2)));
  notes.Save(model.level);
}

std::vector<int> StoredLevels() {
  std::vector<int> levels = AllLevels();
  std::erase_if(levels, [](int level) { return !FileExists(LevelNotes::Path(level)); });
  return levels;
}

std::vector<int> LoadOrder(std::string_view mode) { return Load<std::vector<int>>(OrderPath(mode)); }

void SaveOrder(std::string_view mode, const std::vector<int>& levels) {
  WriteFile(OrderPath(mode), fmt::format("[{}]\n", fmt::join(levels, ", ")));
}

std::vector<LevelConfigItem> LoadTimeTable() { return Load<LevelConfigWrapper>(TimeTablePath()).LevelConfig; }

void SaveTimeTable(const std::vector<LevelConfigItem>& rows) {
  WriteFile(TimeTablePath(), fmt::format("{{\"LevelConfig\": {}}}\n", Rows(rows, "")));
}

}  // namespace qf::levels
