#pragma once

#include <vector>

#include "foundation/records/item.h"

namespace qf::events {

struct NutFestGift {
  int milestoneUnlock = 0;  // the number of purchases that reaches it
  std::vector<Item> items;
};
BOOST_DESCRIBE_STRUCT(NutFestGift, (), (milestoneUnlock, items))

struct NutFestConfig {
  int levelUnlock = 0;
  std::vector<NutFestGift> festGifts;  // by ascending milestone

  static NutFestConfig& Shared();

  int LastMilestone() const { return festGifts.empty() ? 0 : festGifts.back().milestoneUnlock; }
};
BOOST_DESCRIBE_STRUCT(NutFestConfig, (), (levelUnlock, festGifts))

}  // namespace qf::events
