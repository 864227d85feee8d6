#pragma once

#include "foundation/records/item.h"

namespace qf::inline foundation {

enum class BoosterType { Unknow = 0, RemoveScrew = 1, RemoveIron = 2, CreateHole = 3, Reset = 100, Undo = 200 };
BOOST_DESCRIBE_ENUM(BoosterType, Unknow, RemoveScrew, RemoveIron, CreateHole, Reset, Undo)

// The inventory kind that holds a booster.
constexpr ItemType ConvertBoosterType(BoosterType type) {
  switch (type) {
    case BoosterType::RemoveScrew: return ItemType::Screwdriver;
    case BoosterType::RemoveIron: return ItemType::Hammer;
    case BoosterType::CreateHole: return ItemType::Drill;
    case BoosterType::Reset: return ItemType::Reset;
    case BoosterType::Undo: return ItemType::Undo;
    default: return ItemType::None;
  }
}

// How many of one booster the player owns.
struct Booster {
  BoosterType Type = BoosterType::Unknow;
  int Amount = 0;
};

// What a booster costs within one step.
struct BoosterPrice {
  BoosterType Type = BoosterType::Unknow;
  std::vector<int> Price;  // of the first, second, ... purchase; the last entry repeats
  ItemType itemType = ItemType::None;
  int watchAdsCount = 0;  // purchases that an advert may pay for
};
BOOST_DESCRIBE_STRUCT(BoosterPrice, (), (Type, Price, itemType, watchAdsCount))

// The first level at which a booster can be used.
struct BoosterLevelUnlock {
  BoosterType Type = BoosterType::Unknow;
  int Level = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterLevelUnlock, (), (Type, Level))

}  // namespace qf::inline foundation
