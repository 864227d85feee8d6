#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"

namespace qf {

// A platform and an engine with an empty scene, over a data folder that outlives restarts.
class RuntimeTest : public testing::Test {
 protected:
  RuntimeTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillfen-XXXXXX";
    folder_ = ::mkdtemp(pattern.data());
    def_.dataFolder = folder_ / "data";
    def_.virtualStart = std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12);
    Restart();
  }

  ~RuntimeTest() override {
    Stop();
    std::filesystem::remove_all(folder_);
  }

  void Stop() {
    engine_.reset();
    platform_.reset();
  }

  void Restart() {
    Stop();
    log::Clear();
    platform_.emplace(def_);
    engine_.emplace(EngineDef{.assetOverlays = {folder_ / "assets"}});
  }

  void RunFrames(int count, double frameTime = Engine::kFrameTime) {
    for (int i = 0; i < count; ++i) {
      platform_->Pump(frameTime);
      engine_->RunFrame(frameTime);
    }
  }

  void RunFor(double seconds) { RunFrames(static_cast<int>(seconds / Engine::kFrameTime + 0.5)); }

  void WriteAsset(const std::string& path, const std::string& text) {
    const auto file = folder_ / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  template <class T, class... Args>
  static T& Add(Args... args) {
    return Scene::World().CreateChild("Test").Add<T>(args...);
  }

  std::filesystem::path folder_;
  platform::PlatformDef def_;
  std::optional<platform::Platform> platform_;
  std::optional<Engine> engine_;
};

}  // namespace qf
