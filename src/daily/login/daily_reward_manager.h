#pragma once

#include "daily/config_check.h"
#include "foundation/records/daily_reward_records.h"
#include "foundation/scope/singleton_behaviour.h"
#include "store/offers/offer_links.h"

namespace qf::daily {

enum class DailyRewardViewState { Default, CanClaim, Claimed };

// One day of the current week.
struct DailyRewardViewData {
  int currentDay = 0;  // counted over all weeks
  foundation::DailyRewardItem DailyRewardItem;
  DailyRewardViewState state = DailyRewardViewState::Default;
};

// The login reward: once a calendar day the player claims the next day of a week table. Missed days skip nothing, and
// the last table repeats.
class BaseDailyRewardManager : public SingletonBehaviour<BaseDailyRewardManager>, public store::DailyRewardStatus {
 public:
  // False while the week tables are incomplete: nothing is then due and the week has no days.
  bool IsActive() const;
  // Today's reward is due.
  bool IsOverOneDay() const override;

  // The day that is due, or else the one claimed today; from 1, over all weeks.
  int GetUserActualDay() const;
  // From 0.
  int GetCurrentWeek() const;
  // From 1.
  int GetCurrentDayInWeek() const;
  int GetFirstDayOfCurrentWeek() const;
  std::vector<DailyRewardViewData> GetCurrentWeekViewData() const;

  // Both do nothing unless the reward is due. The first gives what it granted; the second doubles the currencies.
  std::vector<Item> Reward();
  std::vector<Item> DoubleReward();
  // Grants a plain claim's items a second time, all but the profile images, and gives what it granted.
  std::vector<Item> RepeatReward(std::vector<Item> items);

 private:
  const DailyRewardItem& GetToDayReward() const;
  void ClaimDay(const std::vector<Item>& items, const char* kind);

  ConfigCheck check_{"The login reward"};
};

// An avatar, a frame or a theme: its amount is an image id.
bool IsProfileImage(Item item);

}  // namespace qf::daily
