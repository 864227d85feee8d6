/*
 * Captures the display and writes it as a PNG whose name tells the level, step, time and chosen
 * size; the size only labels the file, as the picture is not scaled here.
 */
#include "devtools/screenshot.h"

#include <array>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/draw/display.h"
#include "foundation/time/date_time.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/modes/game_mode.h"
#include "gameplay/modes/game_mode_ctrl.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace qf::devtools {

void SaveScreenshot(int sizeIndex) {
  static constexpr std::array kScreenResolution{"1242x2208", "1290x2796", "2048x2732"};
  const Display& display = Display::Current();
  if (sizeIndex < 0 || sizeIndex >= std::ssize(kScreenResolution) || !display.capture) return;

  const gameplay::GameMode& mode = gameplay::GameManager::Instance()->GameModeCtrl().CurrentGameMode();
  const DateTime now = DateTime::Now();
  // With index 1, level index 12 and the final step, the name begins "Screenshot_1290x2796 - 12_1
  // - ".
  const std::string name = fmt::format("Screenshot_{} - {}_{} - {}_{}_{}_{}.png", kScreenResolution[sizeIndex],
                                       mode.LevelIdx(), mode.IsFinalStep() ? 1 : 2, now.Day(), now.Month(), now.Year(),
                                       static_cast<std::int64_t>(now.ToUnixSeconds()));
  const std::filesystem::path folder = platform::Platform::Current().Files().PathOf("Screenshot");
  // Given an error code, the call does not throw on a file system error, and success is judged by
  // SavePng alone.
  std::error_code reportedBySave;
  std::filesystem::create_directories(folder, reportedBySave);
  if (SavePng(display.capture(), folder / name)) log::Info("Saved {}", name);
}

}  // namespace qf::devtools
