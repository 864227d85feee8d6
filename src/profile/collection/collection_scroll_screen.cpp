/*
 * Places the tab cabinet below the top HUD and prepares the grids once in OnInit, then has each
 * grid load its data again whenever the screen is shown.
 */
#include "profile/collection/collection_scroll_screen.h"

#include "ui/layout/anchors.h"
#include "ui/menu/tab_system.h"

namespace qf::profile {

QF_COMPONENT(CollectionScrollScreen);

void CollectionScrollScreen::OnInit() {
  BaseScrollScreen::OnInit();
  const auto cabinet = Child<ui::TabSystem>("Cabinet");
  ui::SetTop(*cabinet, HudTopHeight());
  cabinet->Init();
  grids_ = GetNode().GetAllInChildren<ProfileScrollerController>();
  for (const auto& grid : grids_) grid->Init();
}

void CollectionScrollScreen::OnShow(const std::any&) {
  for (const auto& grid : grids_) grid->LoadData();
}

}  // namespace qf::profile
