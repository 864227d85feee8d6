#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "platform/platform.h"

namespace qf::fuzz {

// A platform on a folder of its own, under virtual time, and a bare engine: what the shared records need to exist.
// It lives as long as the fuzzer, so records keep what earlier inputs left in them.
class World {
 public:
  World() : platform_(Def(folder_.path)) {}

 private:
  struct Folder {
    Folder() : path((std::filesystem::temp_directory_path() / "quillfen-fuzz-XXXXXX").string()) {
      if (!mkdtemp(path.data())) std::abort();
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path;
  };

  static platform::PlatformDef Def(const std::string& folder) {
    using namespace std::chrono;
    platform::PlatformDef def;
    def.dataFolder = folder;
    def.virtualStart = sys_days(2025y / March / 10) + 12h;
    return def;
  }

  Folder folder_;  // outlives the platform that writes in it
  platform::Platform platform_;
  engine::Engine engine_;
};

}  // namespace qf::fuzz
