#pragma once

#include <string>

#include "platform/sdl/window.h"

namespace qf::app {

/// Plays the game in a window, in real time, until it is closed. Throws when no window can be had.
void PlayInWindow(const platform::WindowDef& windowDef, std::string dataFolder);

}  // namespace qf::app
