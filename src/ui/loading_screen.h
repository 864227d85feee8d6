#pragma once

#include "foundation/startup/scene_loader.h"
#include "ui/elements/base_screen.h"

namespace qf::ui {

// The logo and a bar that fills while the game loads. The game manager hides it.
class LoadingScreen : public BaseScreen {
 protected:
  void OnInit() override;
};

// Shows the loading sequence through the UI manager.
class LoadingScreenPresenter final : public LoadingPresenter {
 public:
  void ShowLoadingScreen() override;
  void SpawnMenuPages() override;
};

}  // namespace qf::ui
