#pragma once

#include "foundation/records/item.h"

namespace qf::daily {

struct FreeTreasurePackConfig {
  int order = 0;  // the place on the ladder, from 1
  std::vector<Item> items;
};
BOOST_DESCRIBE_STRUCT(FreeTreasurePackConfig, (), (order, items))

struct PremiumTreasurePackConfig : FreeTreasurePackConfig {
  std::string productId;  // its own: neither another pack's nor in the shop's catalogue
};
BOOST_DESCRIBE_STRUCT(PremiumTreasurePackConfig, (FreeTreasurePackConfig), (productId))

// One ladder. The orders of both lists together run 1, 2, 3 and so on.
struct SeasonalTreasureReward {
  std::vector<PremiumTreasurePackConfig> premiumSeasonalTreasurePacks;
  std::vector<FreeTreasurePackConfig> freeSasonalTreasurePacks;
};
BOOST_DESCRIBE_STRUCT(SeasonalTreasureReward, (), (premiumSeasonalTreasurePacks, freeSasonalTreasurePacks))

struct SeasonalTreasureConfig : ZKConfigAsset {
  bool isEnabled = false;
  int levelsToUnlock = 0;
  std::vector<SeasonalTreasureReward> rewards;  // the first serves every week

  static SeasonalTreasureConfig& Shared();
  std::string ToJson() const override;
};
BOOST_DESCRIBE_STRUCT(SeasonalTreasureConfig, (), (isEnabled, levelsToUnlock, rewards))

}  // namespace qf::daily
