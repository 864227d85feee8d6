/*
 * Shows the login week and takes its claims. The buttons follow from whether the manager has a
 * reward due and from the remembered plain claim. An advert pays that claim a second time or, when
 * the reward is still due, claims it doubled; either payment empties the memory. Both kinds of
 * claim end by updating the buttons.
 */
#include "daily/login/daily_reward_tab.h"

#include <fmt/core.h>

#include "daily/login/daily_reward_view.h"
#include "foundation/bus/event_bus.h"
#include "store/ads/ads_manager.h"
#include "store/shop/buy_offer_success_data.h"
#include "ui/rewards/reward_flight.h"
#include "ui/ui_manager.h"

namespace qf::daily {
namespace {

constexpr int kFramesAfterAdvert = 2;
constexpr float kMinutesPerHour = 60;

BaseDailyRewardManager& Manager() { return *BaseDailyRewardManager::Instance(); }

std::string SuccessText(Item item) {
  switch (item.Type) {
    case ItemType::RemoveAds: return "";
    case ItemType::InfiniteLives:
      // The amount is in minutes: 90 gives "1.5h" after the prefix.
      return fmt::format("{}{:g}h", ItemSO::Shared().GetPrefix(item.Type),
                         static_cast<float>(item.Amount) / kMinutesPerHour);
    default: return fmt::format("x{}", item.Amount);
  }
}

}  // namespace

QF_COMPONENT(DailyRewardTab);

void DailyRewardTab::OnInit() { rewardViews_ = GetNode().GetAllInChildren<DailyRewardView>(); }

void DailyRewardTab::RegisterButtons() {
  BindButton("ClaimDay", &DailyRewardTab::HandleClaimButton);
  BindButton("Double", &DailyRewardTab::HandleAdsButton);
}

void DailyRewardTab::OnShow(const std::any& data) {
  const auto* callback = ui::DataAs<Action>(data);
  onHideCallback_ = callback ? *callback : Action();
  // A new day is due, so an earlier day's claim can no longer be paid again.
  if (Manager().IsOverOneDay()) normalClaimItem_.clear();
  ShowRewardView();
  UpdateButtons();
}

void DailyRewardTab::OnHidden() {
  UITab::OnHidden();
  // Runs a copy, so the callback may show the tab again and replace the member while it runs.
  if (const Action callback = onHideCallback_) callback();
}

void DailyRewardTab::ShowRewardView() {
  const std::vector<DailyRewardViewData> days = Manager().GetCurrentWeekViewData();
  for (std::size_t i = 0; i < rewardViews_.size(); ++i) {
    rewardViews_[i]->SetActive(i < days.size());
    if (i < days.size()) rewardViews_[i]->Init(days[i]);
  }
  Child("Unavailable")->SetActive(days.empty());
}

void DailyRewardTab::UpdateButtons() {
  const bool isDue = Manager().IsOverOneDay();
  const bool offersAdvert = isDue || !normalClaimItem_.empty();
  Child("ClaimDay")->SetActive(isDue);
  Child("Double")->SetActive(offersAdvert);
  Child("Tomorrow")->SetActive(!offersAdvert && Manager().IsActive());
  SetNotice(isDue);
}

void DailyRewardTab::HandleClaimButton() {
  if (Manager().IsOverOneDay()) ClaimToday(false);
}

void DailyRewardTab::HandleAdsButton() {
  store::AdsManager::Instance()->WatchRewardAds(
      {"DailyActivitiesPopup", services::AdsFormat::rewarded_ad, AdsReason::daily_reward},
      [tab = Handle(this), wasDue = Manager().IsOverOneDay()] {
        // The tab may be gone by the time the advert ends.
        if (tab) tab->Run(tab->PayAdvert(wasDue));
      });
}

// Midnight may pass while the advert runs, so it pays what was asked for when it began.
Task<> DailyRewardTab::PayAdvert(bool wasDue) {
  co_await DelayFrames(kFramesAfterAdvert);
  // If a plain claim was made meanwhile, nothing is due and that claim is repeated. If the advert
  // began after the claim and midnight has passed since, the old items are still repeated and the
  // new day stays due.
  if (wasDue && Manager().IsOverOneDay()) {
    ClaimToday(true);
  } else {
    RepeatClaim();
  }
}

void DailyRewardTab::ClaimToday(bool isDoubled) {
  // A new week may have begun while the tab was open.
  ShowRewardView();
  // Days count from 1 and views from 0; at() throws if that day has no view.
  DailyRewardView& day = *rewardViews_.at(Manager().GetCurrentDayInWeek() - 1);
  day.ClaimAnim();
  std::vector<Item> granted;
  if (isDoubled) {
    granted = Manager().DoubleReward();
    normalClaimItem_.clear();
  } else {
    granted = normalClaimItem_ = Manager().Reward();
  }
  ui::FlyRewards(granted, day.GetNode());
  UpdateButtons();
  Broadcast<ListenType::DailyActivitiesNotice>();
}

void DailyRewardTab::RepeatClaim() {
  std::vector<store::RewardLine> lines;
  // The memory is emptied as it is read, so a second call finds nothing to grant.
  for (const Item item : Manager().RepeatReward(std::exchange(normalClaimItem_, {}))) {
    lines.push_back({Sprite(ItemSO::Shared().GetRewardSprite(item.Type)), SuccessText(item), item});
  }
  if (!lines.empty()) ui::ShowPopup<store::BuyOfferSuccessPopup>(store::BuyOfferSuccessPopupData{std::move(lines)});
  UpdateButtons();
}

}  // namespace qf::daily
