/*
 * Looks the views up in the container on each call and gives null when none are registered, so
 * callers must check the result.
 */
#include "gameplay/control/level_views.h"

#include "foundation/scope/container.h"

namespace qf::gameplay {

LevelHud* FindHud() {
  auto* views = Find<LevelViews>();
  return views ? views->Hud() : nullptr;
}

TutorialOverlay* FindTutorialOverlay() {
  auto* views = Find<LevelViews>();
  return views ? views->Overlay() : nullptr;
}

}  // namespace qf::gameplay
