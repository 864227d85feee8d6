#include "screens/home/side_icon_column.h"

#include "engine/tween/tween.h"

namespace qf::screens {
namespace {

constexpr float kSlideTime = 0.35f;
constexpr float kFirstDelay = 0.075f;
constexpr float kDelayStep = 0.01f;

}  // namespace

QF_COMPONENT(SideIconColumn);

void SideIconColumn::Configure(const Attributes& attributes) {
  attributes.Read("hiddenX", hiddenX_);
  attributes.Read("pitch", pitch_);
}

void SideIconColumn::SetRoom(float height) {
  room_ = height;
  Stack();
}

void SideIconColumn::Stack() {
  float height = 0;
  for (const auto& icon : GetNode().Children()) {
    if (!icon->IsActiveSelf()) continue;
    icon->SetAnchoredPosition({icon->AnchoredPosition().x, -height - pitch_ / 2});
    height += pitch_;
  }
  if (room_ > 0) GetNode().SetScale(height > room_ ? room_ / height : 1);
}

// Both move inactive icons too: one that appears in between must not be left off the screen.
void SideIconColumn::HideEventIcons() {
  tween::Kill(this);
  for (const auto& icon : GetNode().Children()) icon->SetAnchoredPosition({hiddenX_, icon->AnchoredPosition().y});
}

void SideIconColumn::AnimateEventIcons() {
  tween::Kill(this);
  float delay = kFirstDelay;
  for (const auto& icon : GetNode().Children()) {
    tween::AnchoredMoveX(*icon, 0, kSlideTime).Ease(Ease::InOutQuart).Delay(delay).Id(this);
    if (icon->IsActive()) delay += kDelayStep;
  }
}

}  // namespace qf::screens
