/*
 * Plays the chest progress of a win on its card: the bar runs on from where it stood, and a full
 * one opens the chest popup, pays the reward and empties. `OnLevelWon` takes a snapshot that the
 * later steps use, so it has to come first. `Appear` and `Play` need that snapshot, which
 * `Prepare` reports, and `Play` uses it up.
 */
#include "daily/chest/level_chest_ui.h"

#include <fmt/core.h>

#include "daily/chest/claim_progression_chest_reward_popup.h"
#include "daily/chest/level_chest_service.h"
#include "engine/tween/animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/scope/container.h"
#include "ui/ui_manager.h"

namespace qf::daily {
namespace {

constexpr float kScaleInTime = 0.3f;
constexpr float kBarTime = 0.75f;

}  // namespace

QF_COMPONENT(LevelChestUI);

void LevelChestUI::Configure(const Attributes&) {
  card_ = Child("Card");
  bar_ = Child<ui::ProgressBar>("Bar");
  chestBoxAnimator_ = Child<Animator>("Chest");
}

void LevelChestUI::OnLevelWon() {
  const auto& service = Resolve<LevelChestService>();
  // Cleared even when the chest is not shown, or `Prepare` would report an older win.
  win_.reset();
  if (!service.IsShowUI()) return;
  const auto [done, required] = service.GetProgression();
  const bool canClaim = service.CanClaim();
  // After a daily challenge or a replay, the chest of the last ladder win has been paid already.
  const bool isPaid =
      !canClaim && done == required && service.IsLevelChest(UserDataManager::Instance()->CurrentLevel() - 1);
  win_ = {isPaid ? 0 : done, required, canClaim, service.GetRewards()};
}

Task<bool> LevelChestUI::Prepare() {
  card_->SetScale(0);
  co_return win_.has_value();
}

void LevelChestUI::Appear() {
  // The bar may stand beyond the new count, say at 4 when the next chest has 1; it then starts at
  // 1 and does not run backwards.
  current_ = std::min(current_, win_->to);
  bar_->SetProgress(current_, win_->max);
  card_->SetActive(true);
  tween::Scale(card_, 1, kScaleInTime).Ease(Ease::OutBack);
}

Task<> LevelChestUI::Play() {
  LevelChestPopupParam data = *std::exchange(win_, std::nullopt);
  PlaySound(SoundType::UIButton);
  chestBoxAnimator_->SetTrigger("Shake");
  co_await AnimateProgressbar(std::move(data));
}

void LevelChestUI::OnPopupHide() {
  card_->SetScale(0);
  card_->SetActive(false);
}

Task<> LevelChestUI::AnimateProgressbar(LevelChestPopupParam data) {
  co_await Animate(data.to, data.max);
  if (!data.CanClaim) co_return;

  const ClaimProgressChestRewardPopupParam chest{data.rewards, kFromLevel};
  const Handle<ui::BasePopup> popup = ui::ShowPopup<ClaimProgressionChestRewardPopup>(chest);
  // A popup that failed to open ends the wait as well, so the reward is paid either way.
  co_await Until([&popup] { return !popup || popup->IsHide(); });
  Resolve<LevelChestService>().ClaimReward();
  current_ = 0;
  co_await Animate(0, data.max);
}

Task<> LevelChestUI::Animate(int to, int max) {
  co_await tween::Value(this, current_, to, kBarTime, [this, max](float value) {
    // The bar moves smoothly while the label counts whole levels: at 2.7 of 5 it reads "2/5".
    bar_->SetValue(value / max);
    bar_->SetLabel(fmt::format("{:.0f}/{}", std::floor(value), max));
  }).Ease(Ease::Linear);
  bar_->SetProgress(to, max);
  current_ = to;
}

}  // namespace qf::daily
