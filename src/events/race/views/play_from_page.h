#pragma once

#include "gameplay/control/game_manager.h"
#include "ui/ui_manager.h"

namespace qf::events {

// Starts the next ladder level, and closes the page and the menu behind the fade.
inline void PlayFromPage(ui::BaseUIElement& page) {
  gameplay::GameManager::Instance()->PlayGame(GameModeType::Default, [page = Handle(&page)] {
    if (page) page->Hide();
    ui::BaseUIManager::Instance()->HideAllScrollScreens();
  });
}

}  // namespace qf::events
