#pragma once

#include "foundation/records/item.h"

namespace qf::daily {

struct LuckyDrawConfig {
  // Neither of these two limits anything.
  int FreeSpinPerDay = 0;
  int AdsSpinPerDay = 0;
  int levelToUnlock = 3;
  int levelsPerTicket = 10;

  static LuckyDrawConfig& Shared();
};
BOOST_DESCRIBE_STRUCT(LuckyDrawConfig, (), (FreeSpinPerDay, AdsSpinPerDay, levelToUnlock, levelsPerTicket))

// A slot of a board. Its id, from 1, is also its place: so many slots clockwise from the top.
struct LuckyDrawItem {
  int Id = 0;
  Item Reward;

  LuckyDrawItem Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(LuckyDrawItem, (), (Id, Reward))

// A board. Its spins are scripted: they land on the slot ids of a result list in turn, round and round.
struct LuckyDrawDesign : ZKConfigAsset {
  static constexpr int kNumberOfItems = 8;

  std::vector<int> FreeResults;
  std::vector<int> RewardedResults;  // advert spins, and every spin of the paid board
  std::vector<LuckyDrawItem> Items;

  static LuckyDrawDesign& Shared(std::string_view path);
  std::string ToJson() const override;
};
BOOST_DESCRIBE_STRUCT(LuckyDrawDesign, (), (FreeResults, RewardedResults, Items))

}  // namespace qf::daily
