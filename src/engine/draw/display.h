#pragma once

#include <functional>

#include "engine/core/singleton.h"
#include "engine/draw/bitmap.h"

namespace qf::inline engine {

/// What the game asks of whatever shows it: the window's loop, or the test driver.
struct Display {
  static constexpr int kUsualFrameRate = 60;

  static Display& Current() { return Singleton<Display>(); }

  /// Frames a second at most; zero or less leaves the pace to the vertical sync.
  int targetFrameRate = kUsualFrameRate;
  /// Refreshes of the screen between two frames; 0 does not wait for any.
  int vSyncCount = 1;
  /// Draws the scene as it is now. Empty where nothing can draw.
  std::function<Bitmap()> capture;
};

}  // namespace qf::inline engine
