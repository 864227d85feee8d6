/*
 * Shows one gift in the box that belongs to its number, and on a claim has the challenge manager
 * grant it.
 */
#include "daily/challenge/daily_challenge_reward_popup.h"

#include "daily/challenge/daily_challenge_manager.h"

namespace qf::daily {

QF_COMPONENT(DailyChallengeRewardPopup);

void DailyChallengeRewardPopup::OnShow(const std::any& data) {
  RewardPopup::OnShow(data);
  const auto* given = ui::DataAs<DailyChallengeRewardPopupData>(data);
  const DailyChallengeRewardPopupData gift = given ? *given : DailyChallengeRewardPopupData();
  const auto& boxes = GiftBoxSpriteSO::Shared().Sprites;
  // Gift 1 takes the first sprite; a number outside the table leaves the chest unchanged.
  if (gift.GiftIndex >= 1 && gift.GiftIndex <= std::ssize(boxes)) SetChest(boxes[gift.GiftIndex - 1]);
  PresentRewards(gift.Rewards);
}

void DailyChallengeRewardPopup::HandleClaimButton() {
  // The list is emptied as it is handed over, so a second tap grants nothing.
  if (!rewardItems_.empty()) BaseDailyChallengeManager::Instance()->RewardItems(std::exchange(rewardItems_, {}));
  RewardPopup::HandleClaimButton();
}

}  // namespace qf::daily
