/*
 * Finds, reads and lists files across a stack of folders, the latest overlay first and the shipped
 * folder last. Locate and List both turn down paths that StaysInside refuses, and Read goes
 * through Locate, so the same rule and order hold for it.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace qf::inline engine {
namespace fs = std::filesystem;
namespace {

// Refuses "a/../b" too, for its ".." part. An absolute path must go, since joining it to a folder
// would drop the folder.
bool StaysInside(const fs::path& path) {
  return path.is_relative() &&
         std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

Assets::Assets() : folders_{ShareFolder() + "/quillfen"} {}

std::string Assets::ShareFolder() {
  std::error_code ignored;
  // A program at /opt/game/bin/run gives /opt/game/share.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share";
}

void Assets::AddOverlay(std::string folder) { folders_.insert(folders_.begin(), std::move(folder)); }

std::optional<std::string> Assets::Locate(std::string_view path) const {
  if (!StaysInside(path)) return std::nullopt;
  for (const std::string& folder : folders_) {
    const fs::path file = fs::path(folder) / path;
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path) const {
  const std::optional<std::string> file = Locate(path);
  if (!file) return std::nullopt;
  // Opened at the end, so that tellg gives the size. An empty file gives an empty string, not
  // nullopt.
  std::ifstream stream(*file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and merges a file that several folders hold.
  std::set<std::string> paths;
  for (const std::string& root : folders_) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, ignored)) {
      const std::string path = entry.path().lexically_relative(root);
      if (entry.is_regular_file(ignored) && path.ends_with(extension)) {
        paths.insert(path.substr(0, path.size() - extension.size()));
      }
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace qf::inline engine
