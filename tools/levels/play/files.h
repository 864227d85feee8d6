#pragma once

#include <string>
#include <string_view>
#include <vector>

// The level maker's files. All of these throw std::runtime_error.
namespace qf::levels {

/// A path in the source tree, such as "tools/levels/motifs".
std::string SourcePath(std::string_view relative);

bool FileExists(const std::string& path);
std::string ReadFile(const std::string& path);
/// Replaces the file in one go, so that an interrupted run leaves no half of one.
void WriteFile(const std::string& path, std::string_view text);
/// The names of a folder's files with that ending, sorted.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

}  // namespace qf::levels
