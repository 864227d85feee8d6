#pragma once

#include "ui/rewards/reward_popup.h"

namespace qf::daily {

struct DailyChallengeRewardPopupData {
  int GiftIndex = 1;  // from 1; it picks the box
  std::vector<Item> Rewards;
};

// Opens a gift of the daily challenge. Its claim button grants it.
class DailyChallengeRewardPopup : public ui::RewardPopup {
 protected:
  void OnShow(const std::any& data) override;
  void HandleClaimButton() override;
};

}  // namespace qf::daily
