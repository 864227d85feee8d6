/*
 * Shows one booster's state: its face or its lock, its count or a plus sign, and whether it can be
 * used. The bar pushes these in through the setters, and taps on the face go back out through
 * Tapped. Init must come first, since it sets the kind that SetEnable asks about and binds both
 * the face and the lock.
 */
#include "screens/hud/booster_button.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/text/amount_text.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "screens/play_services.h"
#include "ui/buttons/ui_button.h"
#include "ui/ui_manager.h"

namespace qf::screens {

namespace {
constexpr float kDisabledAlpha = 0.5f;
constexpr Color kGainColor = Color::Rgb(0xB6FF5C);
constexpr Color kLossColor = Color::Rgb(0x7A1408);
constexpr float kChangeScale = 1.5f;
constexpr float kGrowTime = 0.3f;
constexpr float kShrinkTime = 0.2f;
constexpr float kShakeDegrees = 25;
constexpr float kShakeTime = 1;
}  // namespace

QF_COMPONENT(BoosterButton);

void BoosterButton::Configure(const Attributes&) {
  group_ = Sibling<CanvasGroup>();
  button_ = Child<ui::UIButton>("Face");
  halo_ = Child("Halo");
  badge_ = Child("Badge");
  amountText_ = Child<Text>("Count");
  plus_ = Child("Plus");
  lock_ = Child("Lock");
  lockImage_ = Child("Padlock");
  levelToUnlockText_ = Child<Text>("UnlockLevel");
  // Kept before UpdateData can tint the text, which returns to this colour after a change.
  originAmountColor_ = amountText_->GetColor();
}

void BoosterButton::Init(BoosterType type) {
  type_ = type;
  ui::BindButton(*this, *button_, [this] { Tapped(); });
  // The default feedback is turned off because HandleLockButton gives its own.
  ui::BindButton(
      *this, *lock_, [this] { HandleLockButton(); }, ui::Feedback::None);
}

void BoosterButton::SetEnable(bool isEnable) {
  const bool enabled = isEnable && Game().BoosterCtrl().IsBoosterEnabled(type_);
  group_->SetAlpha(enabled ? 1 : kDisabledAlpha);
  button_->SetEnabled(enabled);
}

void BoosterButton::SetLock(bool isLock, int levelToUnlock) {
  levelToUnlock_ = levelToUnlock;
  levelToUnlockText_->SetText(fmt::format("Level {}", levelToUnlock));
  lock_->SetActive(isLock);
  button_->SetActive(!isLock);
}

void BoosterButton::UpdateData(int amount, bool isAnimation) {
  const int previous = std::exchange(lastAmount_, amount);
  // The inventory and the booster control both announce a change.
  if (isAnimation && amount == previous) return;
  tween::Complete(this);
  const Action write = [this, amount] {
    amountText_->SetText(ToCurrencyString(amount));
    badge_->SetActive(amount > 0);
    plus_->SetActive(amount <= 0);
  };
  // A negative previous amount means that none has been shown yet, so there is no change to
  // animate.
  if (!isAnimation || previous < 0) return write();

  // At 0 the badge is hidden, so it must appear before it can grow. From 3 to 2 the old count
  // grows instead, and turns into 2 at its largest.
  if (previous == 0) write();
  amountText_->SetColor(amount > previous ? kGainColor : kLossColor);
  tween::Sequence(this)
      .Append(tween::Scale(badge_, kChangeScale, kGrowTime))
      .AppendCallback(write)
      .Append(tween::Scale(badge_, 1, kShrinkTime))
      .OnComplete([this] { amountText_->SetColor(originAmountColor_); });
}

void BoosterButton::HandleLockButton() {
  PlayHaptic(platform::HapticPreset::Failure);
  ui::ShowToast(fmt::format("Unlock at level {}", levelToUnlock_));
  // Puts the padlock back first, so that quick taps do not start a shake from a tilted pose.
  tween::Rewind(lockImage_);
  tween::ShakeRotation(lockImage_, kShakeDegrees, kShakeTime);
}

}  // namespace qf::screens
