/*
 * Runs the platform and the engine one frame at a time, without the game. The constructor fills
 * `def` and starts both through Restart, which a test may call again after changing `def`; the two
 * folders outlive such restarts. Answers to requests come in while RunFrames pumps the platform.
 */
#pragma once

#include <optional>

#include "engine/core/log.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/local/local_services.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace qf::test {

// A platform and a bare engine under virtual time, from Monday 10 March 2025, 12:00 UTC.
class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    using namespace std::chrono;
    log::Clear();
    log::SetPrintLevel(log::Level::Error);
    def.dataFolder = data.Path();
    def.virtualStart = sys_days(2025y / March / 10) + 12h;
    Restart();
  }

  ~PlatformTest() override {
    // Closed before the count, so that faults during the shutdown are counted too.
    engine.reset();
    EXPECT_EQ(log::FaultCount(), 0);
  }

  // Starts again on the same files, from `def`, with the clock running on.
  void Restart() {
    // At the first start there is no platform yet, and the time set by the constructor stands.
    if (platform) def.virtualStart = platform->Clock().UtcNow();
    // The engine is closed before the platform and opened after it, so it never runs without one.
    engine.reset();
    platform.reset();
    platform.emplace(def);
    engine.emplace(EngineDef{.assetOverlays = {assets.Path()}});
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // Pumped first, so that the engine's frame already sees the answers delivered in it.
      platform->Pump(Engine::kFrameTime);
      engine->RunFrame();
    }
  }

  void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / Engine::kFrameTime))); }

  template <class T>
  T Await(const platform::Reply<T>& reply) {
    EXPECT_FALSE(reply.Ready()) << "answers come in a later frame";
    RunFrames(platform::Dispatcher::kAnswerFrames);
    return reply.Get();
  }

  void Fail(platform::Service service, bool fail = true) {
    platform->Faults().Set(service, fail ? platform::ServiceMode::Fail : platform::ServiceMode::Ok);
  }

  // Empty when there is no such file.
  std::string ReadFile(const std::string& name) {
    // Pending writes are finished first, or the file could still be missing or old.
    platform->FlushWrites();
    return platform->Files().Exists(name) ? platform->Files().Read(name) : "";
  }

  TempFolder assets;
  TempFolder data;
  platform::PlatformDef def;
  std::optional<platform::Platform> platform;
  std::optional<Engine> engine;
};

}  // namespace qf::test
