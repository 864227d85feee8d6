#pragma once

#include <optional>
#include <vector>

#include "foundation/records/booster_records.h"
#include "foundation/records/item.h"
#include "foundation/records/record.h"

namespace qf::screens {

BOOST_DEFINE_ENUM_CLASS(OutOfMovesEventRewardType, OpenShop, ClaimTool, ClaimGold)

// What the icon beside the out-of-moves warning offers.
struct OutOfMovesOffer {
  OutOfMovesEventRewardType kind = OutOfMovesEventRewardType::OpenShop;
  ItemType item = ItemType::None;
  BoosterType booster = BoosterType::Unknow;  // only for a tool
};

struct OutOfMovesEventConfig {
  int boosterLevel = 6;  // below it, the icon always opens the shop
  int currencyLevel = 10;
  std::vector<ItemType> shopType;
  std::vector<BoosterType> boosterTypes;
  std::vector<ItemType> currencyType;
  std::vector<OutOfMovesEventRewardType> boosterLevelRewardTypes;
  std::vector<OutOfMovesEventRewardType> currencyLevelLevelRewardTypes;

  static OutOfMovesEventConfig& Shared();
  // A random offer for a player at this level. An empty list or a meaningless entry is logged and gives none.
  std::optional<OutOfMovesOffer> Draw(int level) const;
};
BOOST_DESCRIBE_STRUCT(OutOfMovesEventConfig, (),
                      (boosterLevel, currencyLevel, shopType, boosterTypes, currencyType, boosterLevelRewardTypes,
                       currencyLevelLevelRewardTypes))

}  // namespace qf::screens
