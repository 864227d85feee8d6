/*
 * Switches between the two tabs of the popup. Each switch goes through SetShowTab, which needs
 * current_ to point at a tab: OnInit sets it to the quest tab before the first show, and OnHidden
 * sets it back there.
 */
#include "daily/activities/daily_activities_popup.h"

namespace qf::daily {

QF_COMPONENT(DailyActivitiesPopup);

void DailyActivitiesPopup::OnInit() {
  dailyRewardTab_ = Child<UITab>("DailyRewardTab");
  dailyQuestTab_ = Child<UITab>("DailyQuestTab");
  dailyRewardTab_->InitTab(*Child<UITabButton>("RewardTabButton"));
  dailyQuestTab_->InitTab(*Child<UITabButton>("QuestTabButton"));
  current_ = dailyQuestTab_;
}

void DailyActivitiesPopup::RegisterButtons() {
  BindClose();
  BindButton("Outside", &DailyActivitiesPopup::Hide);
  BindButton("RewardTabButton", [this] { SetShowTab(*dailyRewardTab_, {}); });
  BindButton("QuestTabButton", [this] { SetShowTab(*dailyQuestTab_, {}); });
}

void DailyActivitiesPopup::OnShow(const std::any& data) {
  Panel().SetActive(true);
  SetShowTab(*dailyRewardTab_, data);
  // Both tabs are told that the popup has opened, also the one that stays hidden.
  dailyRewardTab_->OnShowTab();
  dailyQuestTab_->OnShowTab();
}

void DailyActivitiesPopup::OnHidden() {
  // So that the next show switches to the login reward, and so refreshes it.
  current_ = dailyQuestTab_;
  Panel().SetActive(false);
}

void DailyActivitiesPopup::SetShowTab(UITab& tab, const std::any& data) {
  // A press on the tab that is already open stops here, so it is neither shown again nor animated.
  if (&tab == current_.Get()) return;
  // The old tab is deselected and hidden while current_ still points at it.
  current_->TabButton().SetDisplaySelect(false);
  current_->Hide();
  current_ = tab;
  tab.TabButton().SetDisplaySelect(true);
  tab.Show(data);
}

}  // namespace qf::daily
