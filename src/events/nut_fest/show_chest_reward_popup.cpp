/*
 * Shows the chest of a granted gift, holds its items back until the chest stands open, and tells
 * the manager once the player has claimed.
 */
#include "events/nut_fest/show_chest_reward_popup.h"

#include "engine/tween/animator.h"
#include "events/nut_fest/nut_fest_manager.h"
#include "foundation/scope/container.h"

namespace qf::events {
namespace {

// The share of the chest's animation after which it stands open.
constexpr float kOpenAt = 0.75f;

}  // namespace

QF_COMPONENT(ShowChestRewardPopup);

void ShowChestRewardPopup::OnShow(const std::any& data) {
  RewardPopup::OnShow(data);
  const auto* gift = ui::DataAs<ShowChestRewardData>(data);
  rewardItems_ = gift ? gift->rewardItems : std::vector<Item>();
  if (gift) SetChest(gift->sprites);
  revealing_.Cancel();
  revealing_ = Run(Reveal());
}

Task<> ShowChestRewardPopup::Reveal() {
  // The wait also ends when the animator is in some other state, so the items are not held back
  // without that animation.
  co_await Until(
      [this] { return !ChestAnimator().IsInState("OpenChestAnim") || ChestAnimator().NormalizedTime() >= kOpenAt; });
  co_await InitUiItems(rewardItems_);
  PlayPrizeItemsAnimation();
}

void ShowChestRewardPopup::HandleClaimButton() {
  // The base handles the claim before the manager is told, since that signal leads to the next
  // gift.
  RewardPopup::HandleClaimButton();
  Resolve<NutFestManager>().CompletedClaimGift();
}

}  // namespace qf::events
