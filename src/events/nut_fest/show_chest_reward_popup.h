#pragma once

#include "foundation/records/gift_box_sprites.h"
#include "ui/rewards/reward_popup.h"

namespace qf::events {

struct ShowChestRewardData {
  std::vector<Item> rewardItems;
  GiftBoxSprite sprites;
};

// Opens a nut fest gift, which has been granted already.
class ShowChestRewardPopup : public ui::RewardPopup {
 protected:
  void OnShow(const std::any& data) override;
  void HandleClaimButton() override;

 private:
  Task<> Reveal();

  TaskHandle revealing_;
};

}  // namespace qf::events
