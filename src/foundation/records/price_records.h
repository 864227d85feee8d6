#pragma once

#include "foundation/records/item.h"

namespace qf::inline foundation {

// The price ladder of one thing that a screen sells.
struct ReqConfigItem {
  std::string UiElementName;
  foundation::ItemType ItemType = foundation::ItemType::None;
  std::vector<int> Amount;  // of the first, second, ... purchase; the last entry repeats
  int wachAdsCount = 0;     // purchases that an advert may pay for
};
BOOST_DESCRIBE_STRUCT(ReqConfigItem, (), (UiElementName, ItemType, Amount, wachAdsCount))

struct PurchaseItemRequirementConfig {
  std::vector<ReqConfigItem> Items;

  const ReqConfigItem* GetItemInfo(std::string_view name) const {
    return FindRow(Items, &ReqConfigItem::UiElementName, name);
  }
};
BOOST_DESCRIBE_STRUCT(PurchaseItemRequirementConfig, (), (Items))

struct UnlockAHoleConfig {
  Item price;
};
BOOST_DESCRIBE_STRUCT(UnlockAHoleConfig, (), (price))

}  // namespace qf::inline foundation
