/*
 * Gives tests a platform and an engine they can restart and drive frame by frame on a virtual
 * clock that starts at noon. Tests write assets into one temporary folder, which overlays the
 * engine's own.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace qf {

// A platform and an engine with an empty scene, over a data folder that outlives restarts.
class RuntimeTest : public testing::Test {
 protected:
  RuntimeTest() {
    def_.dataFolder = data_.Path();
    def_.virtualStart = std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12);
    Restart();
  }

  void Stop() {
    // The engine goes before the platform it runs on, and Restart builds them in the opposite
    // order.
    engine_.reset();
    platform_.reset();
  }

  void Restart() {
    Stop();
    log::Clear();
    platform_.emplace(def_);
    engine_.emplace(EngineDef{.assetOverlays = {assets_.Path()}});
  }

  void RunFrames(int count, double frameTime = Engine::kFrameTime) {
    for (int i = 0; i < count; ++i) {
      platform_->Pump(frameTime);
      engine_->RunFrame(frameTime);
    }
  }

  // Rounding keeps a quotient just below a whole number from losing a frame.
  void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / Engine::kFrameTime))); }

  template <class T, class... Args>
  static T& Add(Args... args) {
    return Scene::World().CreateChild("Test").Add<T>(args...);
  }

  // Both folders stand before the platform and engine, so they are destroyed after them.
  test::TempFolder assets_;
  test::TempFolder data_;
  platform::PlatformDef def_;
  std::optional<platform::Platform> platform_;
  std::optional<Engine> engine_;
};

}  // namespace qf
