#pragma once

#include "foundation/records/item.h"

namespace qf::daily {

inline constexpr int kChallengeGiftCount = 3;

struct GiftBoxItem {
  std::vector<Item> Items;
};
BOOST_DESCRIBE_STRUCT(GiftBoxItem, (), (Items))

// One set of gifts, in the order of the milestones.
struct ProgressGiftBox {
  std::vector<GiftBoxItem> GiftBoxItems;
};
BOOST_DESCRIBE_STRUCT(ProgressGiftBox, (), (GiftBoxItems))

// The daily challenge's gift table. Its sets are used in rotation.
struct DailyChallengeReward {
  std::vector<ProgressGiftBox> ProgressGiftBoxes;
};
BOOST_DESCRIBE_STRUCT(DailyChallengeReward, (), (ProgressGiftBoxes))

// The gift table once more, as a configuration asset that the remote value "daily_challenge_config" overwrites in
// place. The calendar does not read it: its gifts always come from the text resource.
struct DailyChallengeSO {
  DailyChallengeReward Rewards;

  static DailyChallengeSO& Shared();
};
BOOST_DESCRIBE_STRUCT(DailyChallengeSO, (), (Rewards))

}  // namespace qf::daily
