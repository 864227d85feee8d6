/*
 * Shows the prize for one place and grants it in two steps. The claim button only asks the
 * backend; its callback then books the items, tells the leaderboard to reload, lets the base popup
 * finish the claim and logs the reward.
 */
#include <fmt/core.h>

#include "engine/text/text.h"
#include "events/tournament/tournament_reward_data.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/backend_manager.h"
#include "ui/rewards/reward_popup.h"

namespace qf::events {

// The prize of a finished week. Its data is the place, an `int` from 0. The backend must agree before it is granted.
class WeeklyTournamentRewardPopup : public ui::RewardPopup {
 protected:
  void OnShow(const std::any& data) override {
    RewardPopup::OnShow(data);
    const int* place = ExpectData<int>(data);
    const TournamentReward* prize = place ? TournamentRewardData::Shared().Find(*place) : nullptr;
    // Missing data and a place outside the prize table both end here, before anything is
    // presented.
    if (!prize) return Hide();

    Child<Text>("Message")->SetText(fmt::format("You win the TOP {0} weekly contest. Congratulation!", *place + 1));
    // Place 0 gets the red box, place 2 the green one and the others blue. Place 2 is announced as
    // "TOP 3".
    const GiftBoxColor color = *place == 0 ? GiftBoxColor::Red : *place == 2 ? GiftBoxColor::Green : GiftBoxColor::Blue;
    SetChest(GiftBoxSpriteSO::Shared().GetBox(color));
    PresentRewards(prize->rewards);
  }

  void HandleClaimButton() override {
    // The popup may be destroyed before the backend answers, so the callback holds a handle and
    // checks it.
    services::BackendManager::Instance()->ClaimReward([popup = Handle(this)] {
      if (popup) popup->OnClaimed();
    });
  }

 private:
  void OnClaimed() {
    UserDataManager::Instance()->Claim(rewardItems_, {EventSource::weekly_tournament, EventSourceType::reward});
    Broadcast<ListenType::ClaimWeeklyTournamentReward>();
    RewardPopup::HandleClaimButton();
    services::AnalyticsManager::Instance()->VL_Track_Feature_Reward(
        "WeeklyTournamentPopup", services::FeatureName::weekly_tournament, rewardItems_);
  }
};
QF_COMPONENT(WeeklyTournamentRewardPopup);

}  // namespace qf::events
