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
// Between a button's label strip and the button below it.
constexpr float kLabelGap = 6;
constexpr float kSmallestScale = 0.3f;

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
  shown_ = static_cast<float>(std::ranges::count_if(icons, [](const auto& icon) { return icon->IsActiveSelf(); }));
  // How far a button and its label strip reach below the button's middle, and the button and its badge above it: the
  // button's parts shrink with it, the strip's own half does not.
  float above = 0;
  float below = 0;
  fixedReach_ = 0;
  for (const auto& icon : icons) {
    if (!icon->IsActiveSelf()) continue;
    above = std::max(above, icon->Size().y / 2);
    for (const auto& part : icon->Children()) {
      if (!part->IsActiveSelf()) continue;
      const float middle = part->LocalPosition().y;
      if (std::ranges::find(kLabelStrips, part->Name()) == std::end(kLabelStrips)) {
        above = std::max(above, middle + part->Size().y / 2);
      } else if (-middle + part->Size().y / 2 > below + fixedReach_) {
        below = -middle;
        fixedReach_ = part->Size().y / 2 + kLabelGap;
      }
    }
  }
  shrinkingReach_ = above + below;
  // Closing the gaps keeps the buttons and their labels at full size where shrinking would make them smaller than
  // those of the other column; they close no further than their labels allow.
  fullPitch_ = pitch_;
  if (room_ > 0 && shown_ > 0 && shown_ * fullPitch_ > room_) {
    fullPitch_ = std::max({tightPitch_, room_ / shown_, ClearPitch(1)});
  }
  ApplyScale();
  if (partner_) partner_->ApplyScale();
}

float SideIconColumn::ClearPitch(float scale) const { return shrinkingReach_ + fixedReach_ / scale; }

float SideIconColumn::NeededScale() const {
  if (room_ <= 0 || shown_ == 0 || shown_ * fullPitch_ <= room_) return 1;
  // The closed pitch shrinks with the buttons; the room for a label strip takes its own half as it is.
  const float room = room_ / shown_;
  const float scale = std::min(room / fullPitch_, (room - fixedReach_) / std::max(1.0f, shrinkingReach_));
  return std::clamp(scale, kSmallestScale, 1.0f);
}

void SideIconColumn::Pair(SideIconColumn& other) {
  partner_ = other;
  other.partner_ = *this;
  Stack();
}

void SideIconColumn::ApplyScale() {
  const float scale = std::min(NeededScale(), partner_ ? partner_->NeededScale() : 1.0f);
  GetNode().SetScale(scale);
  const float pitch = std::max(fullPitch_, ClearPitch(scale));
  float height = 0;
  for (const auto& icon : GetNode().Children()) {
    if (!icon->IsActiveSelf()) continue;
    icon->SetAnchoredPosition({icon->AnchoredPosition().x, -height - pitch / 2});
    height += pitch;
  }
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
