/*
 * Carries the data that level play hands to the congratulations screen and to the popup for
 * unlocking a hole.
 */
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace qf::gameplay {

class Hole;

struct CongratsScreenData {
  std::string TimeString;
  Action OnHideCallback;
};

struct UnLockAHolePopupData {
  Handle<Hole> hole;
};

}  // namespace qf::gameplay
