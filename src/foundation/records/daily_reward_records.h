#pragma once

#include "foundation/records/item.h"

namespace qf::inline foundation {

// One day of the login reward.
struct DailyRewardItem {
  int Day = 0;  // from 1 within its week
  bool IsGiftBox = false;
  std::vector<Item> Rewards;
};
BOOST_DESCRIBE_STRUCT(DailyRewardItem, (), (Day, IsGiftBox, Rewards))

struct WeekItemRewardConfig {
  int week = 0;
  std::vector<DailyRewardItem> Items;
};
BOOST_DESCRIBE_STRUCT(WeekItemRewardConfig, (), (week, Items))

struct DailyRewardConfig {
  std::vector<WeekItemRewardConfig> _Items;  // NOLINT(bugprone-reserved-identifier): the name in the files
};
BOOST_DESCRIBE_STRUCT(DailyRewardConfig, (), (_Items))

struct DailyRewardData {
  int Day = 1;             // the next day to claim, counted over all weeks
  std::string DayTimeRef;  // midnight of the last claim
};
BOOST_DESCRIBE_STRUCT(DailyRewardData, (), (Day, DayTimeRef))

}  // namespace qf::inline foundation
