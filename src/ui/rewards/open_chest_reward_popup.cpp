/*
 * Shows a chest popup from its data and runs the claim action at most once per show.
 */
#include "ui/rewards/open_chest_reward_popup.h"

namespace qf::ui {

QF_COMPONENT(OpenChestRewardPopup);

void OpenChestRewardPopup::OnShow(const std::any& data) {
  RewardPopup::OnShow(data);
  const auto* given = DataAs<OpenChestRewardPopupData>(data);
  // Without data: a green box, no rewards, no action.
  const OpenChestRewardPopupData chest = given ? *given : OpenChestRewardPopupData();
  onClaim_ = chest.OnClaim;
  SetChest(GiftBoxSpriteSO::Shared().GetBox(chest.GiftBoxColor));
  PresentRewards(chest.RewardItems);
}

void OpenChestRewardPopup::HandleClaimButton() {
  RewardPopup::HandleClaimButton();
  // The member is emptied before the call, so a second tap runs nothing.
  if (const Action onClaim = std::exchange(onClaim_, {})) onClaim();
}

}  // namespace qf::ui
