/*
 * Makes a folder with a unique name, writes files into it, and deletes it with all its contents.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qf::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "quillfen-test-XXXXXX") {
  // mkdtemp replaces the Xs in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view file, std::string_view bytes) const {
  const fs::path path = fs::path(path_) / file;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace qf::test
