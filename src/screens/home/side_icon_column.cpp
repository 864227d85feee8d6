#include "screens/home/side_icon_column.h"

#include <algorithm>
#include <string_view>

#include "engine/tween/tween.h"

namespace qf::screens {
namespace {

constexpr float kSlideTime = 0.35f;
constexpr float kFirstDelay = 0.075f;
constexpr float kDelayStep = 0.01f;
// The strips under the buttons that carry a name, a count or a time.
constexpr std::string_view kLabelStrips[] = {"Pill", "Progress", "Bar"};

}  // namespace

QF_COMPONENT(SideIconColumn);

void SideIconColumn::Configure(const Attributes& attributes) {
  attributes.Read("hiddenX", hiddenX_);
  attributes.Read("pitch", pitch_);
  attributes.Read("tightPitch", tightPitch_);
}

void SideIconColumn::SetRoom(float height) {
  room_ = height;
  Stack();
}

void SideIconColumn::Stack() {
  const auto& icons = GetNode().Children();
  const auto shown =
      static_cast<float>(std::ranges::count_if(icons, [](const auto& icon) { return icon->IsActiveSelf(); }));
  // Closing the gaps keeps the buttons and their labels at full size where shrinking would make them smaller than
  // those of the other column.
  float pitch = pitch_;
  if (room_ > 0 && shown > 0 && shown * pitch > room_) pitch = std::max(tightPitch_, room_ / shown);
  float height = 0;
  for (const auto& icon : icons) {
    if (!icon->IsActiveSelf()) continue;
    icon->SetAnchoredPosition({icon->AnchoredPosition().x, -height - pitch / 2});
    height += pitch;
  }
  height_ = height;
  ApplyScale();
  if (partner_) partner_->ApplyScale();
}

void SideIconColumn::Pair(SideIconColumn& other) {
  partner_ = other;
  other.partner_ = *this;
  Stack();
}

void SideIconColumn::ApplyScale() {
  const float scale = std::min(NeededScale(), partner_ ? partner_->NeededScale() : 1.0f);
  GetNode().SetScale(scale);
  // Only the buttons shrink: their labels are as small as text may be already.
  for (const auto& icon : GetNode().Children()) {
    for (const std::string_view name : kLabelStrips) {
      for (const auto& strip : icon->Children()) {
        if (strip->Name() == name) strip->SetScale(1 / scale);
      }
    }
  }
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
