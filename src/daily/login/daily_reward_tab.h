#pragma once

#include "daily/activities/ui_tab.h"
#include "foundation/records/item.h"

namespace qf::daily {

class DailyRewardView;

// The login week, with a button that claims today's reward and an advert that doubles it, before or after that claim.
// An `Action` given as its data runs when the tab hides.
class DailyRewardTab : public UITab {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHidden() override;

 private:
  void ShowRewardView();
  void UpdateButtons();
  void HandleClaimButton();
  void HandleAdsButton();
  Task<> PayAdvert(bool wasDue);
  void ClaimToday(bool isDoubled);
  void RepeatClaim();

  std::vector<Handle<DailyRewardView>> rewardViews_;
  // Today's plain claim, until an advert has paid it again.
  std::vector<Item> normalClaimItem_;
  Action onHideCallback_;
};

}  // namespace qf::daily
