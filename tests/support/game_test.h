#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/application.h"
#include "foundation/records/data_type.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace qf::test {

/// The whole game under virtual time, on fresh player files, from Monday 10 March 2025, 12:00 UTC. It is set up but
/// has not run a frame. What is written to `assets` replaces the shipped files. A fault in any callback fails the test.
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// Before `Start`: writes a saved record file.
  static void WriteSave(DataType type, const std::string& json);
  /// The file's text, once pending writes are done.
  static std::string ReadSave(DataType type);

  /// Runs until loading is done.
  void Start();
  /// Closes the game and sets it up again on the same files, with the clock running on.
  void Close();
  /// The same, and changes the files while no game holds them.
  void Close(const std::function<void()>& whileClosed);
  void RunFor(double seconds);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
  /// Moves the clocks without running frames.
  void SkipTime(double seconds) { game->Suspend(seconds); }

  TempFolder assets;
  TempFolder data;
  /// When set before the game opens, the files that it uses in place of the data folder's.
  std::shared_ptr<platform::Files> files;
  std::unique_ptr<app::Application> game;

 private:
  void Open(platform::Instant now);
};

}  // namespace qf::test
