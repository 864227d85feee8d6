#pragma once

#include <functional>

#include "engine/core/math.h"

struct SDL_Window;

namespace qf::platform {

/// Shows a rectangle of a window's back buffer, in pixels from the lower left as GL has them, and leaves the back
/// buffer as it was, unlike a swap.
using PartShower = std::function<void(const Rect& part)>;

/// Where the window's GL can, with software GL only: there every pixel painted or copied costs the processor, and a
/// swap waits for no refresh anyway. Empty elsewhere. The window's context must be current.
PartShower PartShowerFor(SDL_Window* window);

}  // namespace qf::platform
