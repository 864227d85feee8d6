#include "ui/effects/fade_controller.h"

#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/player_profile_config.h"
#include "foundation/records/player_profile_data.h"
#include "ui/ui_manager.h"

namespace qf::ui {
namespace {
// The cover fades in over this share of its way, so that a hole of any shape starts out clear of the corners.
constexpr float kFadeShare = 0.25f;
}  // namespace

QF_COMPONENT(FadeController);

void FadeController::Configure(const Attributes& attributes) {
  attributes.Read("closeTime", closeTime_);
  attributes.Read("holdTime", holdTime_);
  attributes.Read("openTime", openTime_);
  cover_ = Child<CanvasGroup>("Cover");
  maskImage_ = Child<Image>("Hole");
  SetCovered(0);
}

void FadeController::Awake() {
  ChangeMask(PlayerProfileData::Shared().avatarUsedIdx);
  Listen<ListenType::ChangeAvatarProfileType>(this, &FadeController::ChangeMask);
}

// The round portrait would cut a plain circle, so the hole takes the shape of the avatar's whole figure.
void FadeController::ChangeMask(int avatarId) {
  const AvatarProfileImageItem* avatar = PlayerProfileConfig::Shared().FindAvatar(avatarId);
  if (!avatar) return;
  if (const Sprite figure{avatar->characterShadow}) maskImage_->SetSprite(figure);
}

Task<> FadeController::ActionFade() {
  if (!std::exchange(isClosing_, true)) {
    BaseUIManager::Instance()->Block(true);
    const auto apply = [this](float share) { SetCovered(share); };
    tween::Kill(this);
    // A tween, so that the screen opens again even when the task that waits here is cancelled.
    tween::Value(this, covered_, 1, closeTime_, apply).Ease(Ease::OutSine).Unscaled().OnComplete([this, apply] {
      isClosing_ = false;
      BaseUIManager::Instance()->Block(false);
      tween::Value(this, 1, 0, openTime_, apply).Ease(Ease::InSine).Delay(holdTime_).Unscaled();
    });
  }
  const Handle<FadeController> self = this;
  Until covered([self] { return !self || !self->isClosing_; });
  co_await covered;
}

bool FadeController::IsPlaying() const { return tween::IsTweening(this); }

void FadeController::SetCovered(float share) {
  covered_ = share;
  cover_->SetAlpha(Clamp01(share / kFadeShare));
  maskImage_->GetNode().SetScale(1 - share);
}

}  // namespace qf::ui
