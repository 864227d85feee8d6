/*
 * Plays a popup's opening and closing in one of two ways, chosen afresh on each call: through an
 * `Animator` on the root when that is usable, otherwise through tweens on the panel and the group.
 * The tweens carry `kTransition`, so the base class can stop and query them, and the overrides
 * here add the animator to both. Whichever way a hide runs, it has to end in `FinishHide`, which
 * marks the popup hidden and runs the callbacks.
 */
#include "ui/elements/base_popup.h"

#include "engine/draw/image.h"
#include "engine/tween/animator.h"
#include "ui/effects/full_screen_image.h"
#include "ui/effects/zk_animation.h"

namespace qf::ui {
namespace {
constexpr float kBackdropFadeTime = 0.2f;
}

QF_COMPONENT(BasePopup);

void BasePopup::Configure(const Attributes& attributes) {
  panel_ = FindChild("Panel");
  attributes.Read("showDuration", showDuration_);
  attributes.Read("hideDuration", hideDuration_);
  attributes.Read("backdropAlpha", backdropAlpha_);
  // Without `ignoreBGColor` set to false in the template, `backdrop_` stays null, so every use of
  // it is checked.
  if (!attributes.Bool("ignoreBGColor", true)) backdrop_ = GetNode().Get<Image>();
  if (backdrop_) {
    backdrop_->SetFlatColor(Color::Rgb(0x000000, backdropAlpha_));
    GetNode().GetOrAdd<FullScreenImage>();
  }
}

Animator* BasePopup::Sequencer() const {
  auto* animator = GetNode().Get<Animator>();
  return animator && animator->IsEnabled() && animator->HasStates() ? animator : nullptr;
}

void BasePopup::PlayShowAnimation() {
  if (backdrop_) tween::Fade(backdrop_, backdropAlpha_, kBackdropFadeTime).From(0.0f).Unscaled().Id(this, kTransition);
  if (Animator* sequencer = Sequencer()) {
    sequencer->Play();
  } else if (panel_) {
    ZKAnimation::Popup(*panel_, showDuration_).Id(this, kTransition);
  }
}

void BasePopup::PlayHideAnimation() {
  const Action finish = [this] { FinishHide(); };
  if (Animator* sequencer = Sequencer()) {
    // This fade ends nothing: the animator alone calls `finish`, so here the hide lasts as long as
    // the backward play, whatever `hideDuration_` says.
    if (backdrop_) tween::Fade(backdrop_, 0, hideDuration_).Unscaled().Id(this, kTransition);
    sequencer->PlayBackwards({}, finish);
  } else {
    tween::Fade(Group(), 0, hideDuration_).Unscaled().Id(this, kTransition).OnComplete(finish);
  }
}

void BasePopup::StopAnimation() {
  BaseUIElement::StopAnimation();
  if (Animator* sequencer = Sequencer()) sequencer->Stop();
}

bool BasePopup::IsAnimating() const {
  const Animator* sequencer = Sequencer();
  return BaseUIElement::IsAnimating() || (sequencer && sequencer->IsPlaying());
}

void BasePopup::RunHideCallbacks() {
  BaseUIElement::RunHideCallbacks();
  if (const Action callback = OnPopupHideCallBack) callback();
}

}  // namespace qf::ui
