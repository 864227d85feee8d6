/*
 * Offers three independent helpers that share no state: one writes a folder's file names to JSON,
 * one compares the bounds of two plates, and one looks up a padding by name.
 */
#include "devtools/design/inspection.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "foundation/records/record_json.h"
#include "gameplay/board/iron.h"

namespace qf::devtools {

bool ExportAssetNames(const std::filesystem::path& folder, const std::filesystem::path& jsonFile) {
  std::error_code error;
  std::vector<std::string> names;
  // A folder that cannot be opened sets the error and gives an empty loop. Subfolders are not
  // entered, and .meta files are left out.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() != ".meta") names.push_back(entry.path().stem());
  }
  // Directory order is unspecified, and sorting keeps the output the same from run to run.
  std::ranges::sort(names);
  // The error is tested first, so an unreadable folder leaves an existing JSON file untouched. The
  // flush makes a failed write show in the stream's state before it is tested.
  if (error || !(std::ofstream(jsonFile) << ToJson(names) << std::flush)) {
    log::Error("Cannot export the names in {} to {}", folder.string(), jsonFile.string());
    return false;
  }
  log::Info("Asset names exported to JSON file: {}", jsonFile.string());
  return true;
}

void CheckColliderStay2(const gameplay::Iron& first, const gameplay::Iron& second) {
  const Rect a = first.Col2D().WorldBounds();
  const Rect b = second.Col2D().WorldBounds();
  // Two boxes meet when their ranges overlap on both axes. Equal edges count: x from 0 to 2 meets
  // x from 2 to 3.
  const bool meet = a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
  log::Error("Is Collider: {}", meet ? "True" : "False");
}

float GetPaddingOffset(std::string_view objectiveName) {
  static const std::map<std::string_view, float> kOffsets = {{"NutV1", 0.2f},   {"NutV2", 0.1f},   {"NutV3", 0.05f},
                                                             {"NutV4", 0.08f},  {"NutV5", 0.075f}, {"NutV6", 0.14f},
                                                             {"NutV7", 0.065f}, {"NutV8", 0.05f},  {"NutV9", 0.1f}};
  // Needs the exact name, including case. An unknown name gives 0.
  const auto found = kOffsets.find(objectiveName);
  return found == kOffsets.end() ? 0 : found->second;
}

}  // namespace qf::devtools
