#include "ui/effects/screen_animation_module.h"

namespace qf::ui {
namespace {
constexpr std::string_view kShow = "Show";
constexpr std::string_view kHide = "Hide";
}  // namespace

QF_COMPONENT(ScreenAnimationModule);

void ScreenAnimationModule::Show() {
  if (animator_->HasState(kHide)) {
    // Its first frame puts back what the hide has moved away.
    animator_->Play(kHide);
    animator_->Stop();
  }
  if (animator_->HasState(kShow)) animator_->Play(kShow);
}

void ScreenAnimationModule::Hide(Action onDone) {
  if (!animator_->HasState(kHide)) {
    onDone();
  } else if (!animator_->IsPlaying() || !animator_->IsInState(kHide)) {
    animator_->Play(kHide, std::move(onDone));
  }
}

}  // namespace qf::ui
