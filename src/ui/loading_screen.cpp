/*
 * Grows the logo, feeds the loader's progress to the bar, and lets the startup code open this
 * screen and spawn the menu pages through the UI manager.
 */
#include "ui/loading_screen.h"

#include "engine/tween/tween.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::ui {
namespace {
constexpr float kLogoGrowTime = 1;
}

QF_COMPONENT(LoadingScreen);

void LoadingScreen::OnInit() {
  tween::Scale(Child("Logo"), 1, kLogoGrowTime).From(Vec2{}).Ease(Ease::OutBack);
  // Without a loader the screen still shows, but nothing moves the bar.
  if (SceneLoader* loader = SceneLoader::Instance()) {
    loader->OnLoadingProgress.Connect(this, [bar = Child<ProgressBar>("Bar")](float share) { bar->SetValue(share); });
  }
}

void LoadingScreenPresenter::ShowLoadingScreen() { ShowScreen<LoadingScreen>(); }

void LoadingScreenPresenter::SpawnMenuPages() {
  if (BaseUIManager* manager = BaseUIManager::Instance()) manager->SpawnScrollScreens();
}

}  // namespace qf::ui
