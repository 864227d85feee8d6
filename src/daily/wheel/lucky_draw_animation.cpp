/*
 * Lays out a wheel's slots and spins its disc to a chosen one. Rotate works out a start and an end
 * angle and feeds the angles between them to SetAngle, which alone moves the disc, its upright
 * pictures and the pointer, so the three stay in step. CreateSlots has to come first, since
 * SetAngle reaches just the slots made by then.
 */
#include "daily/wheel/lucky_draw_animation.h"

#include <cmath>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/rewards/item_ui.h"

namespace qf::daily {
namespace {

constexpr float kWheel = 360;
constexpr float kAnglePerItem = kWheel / LuckyDrawDesign::kNumberOfItems;
// A peg between two slots pushes the pointer aside over this many degrees of the disc, and as far as this.
constexpr float kPegReach = 8;
constexpr float kPointerSwing = 24;

}  // namespace

QF_COMPONENT(LuckyItemPf);
QF_COMPONENT(LuckyDrawAnimation);

void LuckyItemPf::Init(const LuckyDrawItem& slot) {
  // Slot 1 sits at -45 degrees and slot 8 at -360, the top. Turning the disc by 45 times the id
  // cancels this and brings the slot under the pointer.
  GetNode().SetLocalRotation(-kAnglePerItem * static_cast<float>(slot.Id));
  Child<ui::ItemUI>("Prize")->SetItem(slot.Reward);
  icon_ = Child("Prize/Icon");
  amount_ = Child("Prize/Amount");
}

// The picture and the amount turn against the disc, so that the lower slots do not read upside down.
void LuckyItemPf::KeepUpright(float discDegrees) {
  const float upright = -(GetNode().LocalRotation() + discDegrees);
  if (icon_) icon_->SetLocalRotation(upright);
  if (amount_) amount_->SetLocalRotation(upright);
}

void LuckyDrawAnimation::Configure(const Attributes& attributes) {
  attributes.Read("numberOfCircle", numberOfCircle_);
  attributes.Read("timeRotate", timeRotate_);
  const std::optional<Curve> curve = Curve::Parse(attributes.Required("curve"));
  if (!curve) attributes.Fail("curve is not a list of keys");
  curve_ = *curve;
  spinBoard_ = Child("Disc");
  pointer_ = Child("Pointer");
}

void LuckyDrawAnimation::CreateSlots(const std::vector<LuckyDrawItem>& slots) {
  for (const LuckyDrawItem& slot : slots) {
    if (auto* view = Instantiate<LuckyItemPf>("Prefabs/UI/Wheel/Slot", *spinBoard_)) {
      view->Init(slot);
      slots_.emplace_back(view);
    }
  }
  // Stands the new slots upright before any spin.
  SetAngle(spinBoard_->LocalRotation());
}

Task<> LuckyDrawAnimation::Rotate(int slotId) {
  if (slotId > LuckyDrawDesign::kNumberOfItems) slotId -= LuckyDrawDesign::kNumberOfItems;
  // Dropping whole turns keeps every spin going forward. After four circles to slot 3 the disc
  // stands at 1575, taken as 135; slot 1 is then at 1485, which from 1575 would be a turn
  // backwards.
  const float start = std::fmod(spinBoard_->LocalRotation(), kWheel);
  const float end = kAnglePerItem * slotId + kWheel * numberOfCircle_;
  co_await tween::Value(this, start, end, timeRotate_, [this](float degrees) { SetAngle(degrees); }).Ease(curve_);
}

void LuckyDrawAnimation::SetAngle(float degrees) {
  spinBoard_->SetLocalRotation(degrees);
  for (const Handle<LuckyItemPf>& slot : slots_) {
    if (slot) slot->KeepUpright(degrees);
  }
  // Pegs lie halfway between slots, at 22.5, 67.5 and so on. At 26.5 degrees the peg is 4 away,
  // half the reach, so the pointer leans by 12; on a slot's centre it hangs straight.
  const float fromPeg = std::abs(std::remainder(degrees - kAnglePerItem / 2, kAnglePerItem));
  pointer_->SetLocalRotation(-kPointerSwing * std::max(0.0f, 1 - fromPeg / kPegReach));
}

}  // namespace qf::daily
