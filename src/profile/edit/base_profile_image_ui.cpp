/*
 * Draws one image in the picker and switches between its owned and locked states. Present resets
 * the cell for each image, since a cell can be given another one later. An unlock only sets a
 * flag, and OnEnable turns that flag into a fade of the lock. A tap on the lock runs the hint
 * bubble instead of selecting.
 */
#include "profile/edit/base_profile_image_ui.h"

#include "engine/canvas/button.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/audio/vibrate_manager.h"

namespace qf::profile {
namespace {

constexpr float kUnlockFadeTime = 1.5f;
// The bubble grows, stays and shrinks for this long each.
constexpr float kBubbleStepTime = 0.5f;

}  // namespace

QF_COMPONENT(BaseProfileImageUI);

void BaseProfileImageUI::Configure(const Attributes& attributes) {
  ProfileImageCell::Configure(attributes);
  icon_ = Child<Image>("Icon");
  locked_ = Child<Image>("Locked");
  // Read before any fade has run, so that Present can restore the alpha a fade has lowered.
  lockedAlpha_ = locked_->Alpha();
  selectButton_ = Child<Button>("Select");
  bubble_ = Child("Bubble");
  bubbleText_ = Child<Text>("Bubble/Hint");
}

void BaseProfileImageUI::Awake() {
  selectButton_->Clicked.Connect(this, [this] {
    if (ShownImage()) ShownImage()->TrySelect();
  });
  Child<Button>("Locked")->Clicked.Connect(this, &BaseProfileImageUI::ShowBubble);
}

void BaseProfileImageUI::OnEnable() {
  // Reading the flag also clears it, so one unlock gives one fade. The select button stays off
  // until the fade has ended.
  if (!std::exchange(queueToUnlock_, false)) return;
  tween::Fade(locked_, 0, kUnlockFadeTime).Ease(Ease::InOutQuad).OnComplete([this] { SetLocked(false); });
}

void BaseProfileImageUI::Present(BaseProfileImage& image) {
  // Nothing of the previous image may linger, least of all a fade that would take this one's lock away.
  queueToUnlock_ = false;
  tween::Kill(locked_);
  locked_->SetAlpha(lockedAlpha_);
  HideBubble();

  icon_->SetSprite(image.Icon());
  SetLocked(!image.IsUnlocked());
  bubbleText_->SetText(image.UnlockDescription().empty() ? "Coming soon" : image.UnlockDescription());
  image.OnUnlocked.Connect(this, [this](int) { queueToUnlock_ = true; });
}

void BaseProfileImageUI::SetLocked(bool isLocked) {
  locked_->SetActive(isLocked);
  selectButton_->SetInteractable(!isLocked);
}

void BaseProfileImageUI::ShowBubble() {
  PlayHaptic(platform::HapticPreset::Failure);
  // A repeated tap starts again from scale 0 instead of running two sequences on the same node.
  HideBubble();
  bubble_->SetActive(true);
  log::Info("Show bubble");
  tween::Sequence(bubble_)
      .Append(tween::Scale(bubble_, 1, kBubbleStepTime).Ease(Ease::OutBack))
      .AppendInterval(kBubbleStepTime)
      .Append(tween::Scale(bubble_, 0, kBubbleStepTime).Ease(Ease::InBack))
      .OnComplete([this] { bubble_->SetActive(false); });
}

void BaseProfileImageUI::HideBubble() {
  // Killed first, or a running sequence would overwrite the scale set below.
  tween::Kill(bubble_);
  bubble_->SetScale(0);
  bubble_->SetActive(false);
}

}  // namespace qf::profile
