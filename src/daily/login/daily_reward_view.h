#pragma once

#include "daily/login/daily_reward_manager.h"
#include "ui/rewards/reward_list.h"

namespace qf::daily {

// One day of the login week: its number and rewards, sparkling while due, grey and ticked once claimed.
class DailyRewardView : public Component {
 public:
  void Init(const DailyRewardViewData& data);
  // A punch, at the end of which the day is claimed.
  void ClaimAnim();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void ShowRewards(const std::vector<Item>& rewards);
  void UpdateUIState(DailyRewardViewState state);

  Handle<CanvasGroup> panel_;
  Handle<Text> dayText_;
  Handle<Node> checkImage_;
  Handle<Node> todayFrame_;
  Handle<Node> effects_;
  Handle<ui::RewardList> itemHolder_;
};

}  // namespace qf::daily
