#pragma once

#include "gameplay/control/level_views.h"

namespace qf::screens {

// Hands level play its HUD and tutorial overlay, which the UI manager builds on first use and keeps.
class HudViews final : public gameplay::LevelViews {
 public:
  gameplay::LevelHud* Hud() override;
  gameplay::TutorialOverlay* Overlay() override;
};

}  // namespace qf::screens
