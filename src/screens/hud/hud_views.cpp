/*
 * Both getters return the screen that the UI manager already has and ask for a new one only when
 * there is none; without a manager they give null.
 */
#include "screens/hud/hud_views.h"

#include "screens/hud/ingame_screen.h"
#include "screens/hud/tutorial_screen.h"
#include "ui/ui_manager.h"

namespace qf::screens {

namespace {

template <class Screen>
Screen* FindOrCreate() {
  auto* manager = ui::BaseUIManager::Instance();
  if (!manager) return nullptr;
  Screen* existing = manager->GetExistScreen<Screen>();
  return existing ? existing : manager->FetchNewScreen<Screen, Screen>();
}

}  // namespace

gameplay::LevelHud* HudViews::Hud() { return FindOrCreate<IngameScreen>(); }

gameplay::TutorialOverlay* HudViews::Overlay() { return FindOrCreate<TutorialScreen>(); }

}  // namespace qf::screens
