#pragma once

#include "foundation/records/item.h"

namespace qf::inline foundation {

// How an amount of seconds is shown: 90s, 01:30 or 00:01:30.
enum class TimeFormat { Seconds = 10, Minutes = 20, Hours = 30 };
BOOST_DESCRIBE_ENUM(TimeFormat, Seconds, Minutes, Hours)

// How one kind of item looks.
struct ItemSOReference {
  ItemType type = ItemType::None;
  std::string itemSprite;
  std::string rewardSprite;
  std::string prefix;  // put before the amount
};
BOOST_DESCRIBE_STRUCT(ItemSOReference, (), (type, itemSprite, rewardSprite, prefix))

// The icon and the amount text of every item. Sprites are given by name; the empty name means that there is none.
struct ItemSO {
  std::vector<ItemSOReference> items;

  static ItemSO& Shared();

  const ItemSOReference* GetReference(ItemType type) const { return FindRow(items, &ItemSOReference::type, type); }
  std::string GetSprite(ItemType type) const;
  std::string GetRewardSprite(ItemType type) const;
  std::string GetPrefix(ItemType type) const;

  // For an avatar, a frame or a theme, the icon of that very image.
  std::string GetSprite(Item item) const;
  std::string GetAvatarSprite(int id) const;
  std::string GetFrameSprite(int id) const;

  std::string GetAmountString(ItemType type, int amount, TimeFormat format) const;
  std::string GetAmountString(Item item, TimeFormat format) const {
    return GetAmountString(item.Type, item.Amount, format);
  }
};
BOOST_DESCRIBE_STRUCT(ItemSO, (), (items))

}  // namespace qf::inline foundation
