/*
 * Runs the whole application frame by frame on a virtual clock and temporary player files. Open
 * builds it, Start runs it until loading ends, and RunFor and RunUntil take it on from there.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"
#include "foundation/save/record_file.h"
#include "foundation/startup/scene_loader.h"

namespace qf::test {

GameTest::GameTest() {
  using namespace std::chrono;
  // Set before the game opens, so that local days agree with the virtual UTC clock.
  setenv("TZ", "UTC", 1);
  tzset();
  log::Clear();
  log::SetPrintLevel(log::Level::Warning);
  Open(sys_days(2025y / March / 10) + 12h);
}

GameTest::~GameTest() {
  // Closed before the count, so that faults during the shutdown are counted too.
  game.reset();
  EXPECT_EQ(log::FaultCount(), 0);
}

void GameTest::Open(platform::Instant now) {
  // The old application has to let go of the files before the new one opens them.
  game.reset();
  game = std::make_unique<app::Application>(
      app::ApplicationDef{.platform = {.dataFolder = data.Path(), .virtualStart = now, .files = files},
                          .engine = {.assetOverlays = {assets.Path()}}});
}

void GameTest::WriteSave(DataType type, const std::string& json) { RecordFile(type).Write(json); }

std::string GameTest::ReadSave(DataType type) {
  platform::Platform::Current().FlushWrites();
  return RecordFile(type).Read();
}

void GameTest::Start() {
  const SceneLoader* loader = nullptr;
  const bool loaded = RunUntil([&] {
    // The loader is looked up until it appears; loading is over once it is disabled.
    if (!loader) loader = Scene::FindActive<SceneLoader>();
    return loader && !loader->IsEnabled();
  });
  ASSERT_TRUE(loaded) << "loading did not end";
}

void GameTest::Close() { Open(platform::Platform::Current().Clock().UtcNow()); }

void GameTest::Close(const std::function<void()>& whileClosed) {
  // Read first, because the clock goes away with the game.
  const platform::Instant now = platform::Platform::Current().Clock().UtcNow();
  game.reset();
  whileClosed();
  Open(now);
}

void GameTest::RunFor(double seconds) {
  for (auto frames = std::llround(seconds / Engine::kFrameTime); frames > 0; --frames) game->RunFrame();
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame, so one that already holds runs none.
  for (double waited = 0; !condition(); waited += Engine::kFrameTime) {
    if (waited >= seconds) return false;
    game->RunFrame();
  }
  return true;
}

}  // namespace qf::test
