#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

enum class ItemType {
  None = 0,
  Coin = 1,
  RemoveAds = 2,
  Screwdriver = 3,
  Hammer = 4,
  Drill = 5,
  Gold = 6,
  InfiniteLives = 7,
  Silver = 8,
  Avatar = 2000,
  Frame = 3000,
  Theme = 4000,
  Screw = 4500,
  AddTime = 5000,
  DestroyIron = 5100,
  Reset = 6000,
  Undo = 6100,
  InfiniteDestroyIron = 7000,
  InfiniteAddTime = 7100,
};
BOOST_DESCRIBE_ENUM(ItemType, None, Coin, RemoveAds, Screwdriver, Hammer, Drill, Gold, InfiniteLives, Silver, Avatar,
                    Frame, Theme, Screw, AddTime, DestroyIron, Reset, Undo, InfiniteDestroyIron, InfiniteAddTime)

// An inventory entry or a reward line. The amount is a count, an image id for cosmetic kinds, seconds for timed kinds.
struct Item {
  ItemType Type = ItemType::None;
  int Amount = 0;

  bool operator==(const Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Item, (), (Type, Amount))

// A group of reward lines.
struct Items {
  std::vector<Item> ListItem;
};
BOOST_DESCRIBE_STRUCT(Items, (), (ListItem))

}  // namespace qf::inline foundation
