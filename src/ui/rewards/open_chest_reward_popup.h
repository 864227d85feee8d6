#pragma once

#include "ui/rewards/reward_popup.h"

namespace qf::ui {

struct OpenChestRewardPopupData {
  std::vector<Item> RewardItems;
  foundation::GiftBoxColor GiftBoxColor = foundation::GiftBoxColor::Green;
  // Grants the rewards; runs as the popup starts to close.
  Action OnClaim;
};

// Opens a gift box of any rewards.
class OpenChestRewardPopup : public RewardPopup {
 protected:
  void OnShow(const std::any& data) override;
  void HandleClaimButton() override;

 private:
  Action onClaim_;
};

}  // namespace qf::ui
