/*
 * Finds, reads, lists and replaces files, with failures thrown as std::runtime_error or, from
 * std::filesystem, a type derived from it.
 */
#include "levels/play/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace qf::levels {

namespace fs = std::filesystem;

std::string SourcePath(std::string_view relative) { return (Assets::ShareFolder() + "/source/").append(relative); }

bool FileExists(const std::string& path) { return fs::exists(path); }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::string& path, std::string_view text) {
  // The draft lies in the same folder, so the rename stays within one file system and swaps the
  // whole file at once. The flush belongs to the checked expression, so a failed write throws
  // before the old file is touched.
  const std::string draft = path + ".part";
  fs::create_directories(fs::absolute(path).parent_path());
  if (!(std::ofstream(draft, std::ios::binary) << text << std::flush)) throw std::runtime_error("cannot write " + path);
  fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) names.push_back(entry.path().filename());
  }
  // A directory is listed in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace qf::levels
