/*
 * Plays a screen's transitions through a `ScreenAnimationModule` on the root, or through a plain
 * fade tagged `kTransition` when there is none. Both ways of hiding hand over `FinishHide` as
 * their last step, because the base class counts the screen as closing until that runs.
 */
#include "ui/elements/base_screen.h"

#include "ui/effects/screen_animation_module.h"
#include "ui/effects/zk_animation.h"

namespace qf::ui {
namespace {
constexpr float kFadeTime = 0.3f;
}

QF_COMPONENT(BaseScreen);

void BaseScreen::PlayShowAnimation() {
  if (auto* module = GetNode().Get<ScreenAnimationModule>()) {
    module->Show();
  } else if (fadeIn_) {
    Group().SetAlpha(0);
    ZKAnimation::ShowScreen(GetNode(), kFadeTime).Id(this, kTransition);
  }
}

void BaseScreen::PlayHideAnimation() {
  const Action finish = [this] { FinishHide(); };
  if (auto* module = GetNode().Get<ScreenAnimationModule>()) {
    module->Hide(finish);
  } else {
    // Runs even when `fadeIn_` is false, since that flag governs the entrance only.
    ZKAnimation::HideScreen(GetNode(), kFadeTime, true, finish).Id(this, kTransition);
  }
}

void BaseScreen::StopAnimation() {
  BaseUIElement::StopAnimation();
  if (auto* module = GetNode().Get<ScreenAnimationModule>()) module->Stop();
}

bool BaseScreen::IsAnimating() const {
  const auto* module = GetNode().Get<ScreenAnimationModule>();
  return BaseUIElement::IsAnimating() || (module && module->IsPlaying());
}

}  // namespace qf::ui
