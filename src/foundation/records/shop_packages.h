#pragma once

#include "foundation/records/item.h"

namespace qf::inline foundation {

// The first three are the store's product types; WatchAds marks a free pack.
BOOST_DEFINE_ENUM_CLASS(PackageType, Consumable, NonConsumable, Subscription, WatchAds)
// Where a package is sold.
BOOST_DEFINE_ENUM_CLASS(StorePlatform, BothAndroidAndIOS, Android, IOS)

constexpr bool IsSoldHere(StorePlatform platform) {
  return platform == StorePlatform::BothAndroidAndIOS || platform == StorePlatform::Android;
}

// The amount of the first item of this type, or 0.
int AmountIn(const std::vector<Item>& items, ItemType type);
// That many of the item; the amount stops short of overflowing.
Item Multiplied(Item item, int times);

// One thing that the store sells. The kinds here are the ones that travel on the event bus; the store has the others.
struct ShopPackage {
  StorePlatform platform = StorePlatform::BothAndroidAndIOS;
  int order = 0;  // place within its section
  bool active = false;
  std::string name;
  std::string productId;
  PackageType type = PackageType::Consumable;
  std::vector<Item> items;

  virtual ~ShopPackage() = default;
  // What a purchase grants now.
  virtual const std::vector<Item>& GetItems() const { return items; }

  // On sale, on this platform.
  bool Active() const { return active && IsSoldHere(platform); }
  bool ContainsRemoveAds() const { return FindRow(items, &Item::Type, ItemType::RemoveAds) != nullptr; }
  bool Is(const std::string& id) const { return productId == id; }
  bool IsWatchAdsPackage() const { return type == PackageType::WatchAds; }
  int TicketsAmount() const { return AmountIn(items, ItemType::Gold); }
};
BOOST_DESCRIBE_STRUCT(ShopPackage, (), (platform, order, active, name, productId, type, items))

BOOST_DEFINE_ENUM_CLASS(VipPassIconSize, Small, Medium, Large)
BOOST_DEFINE_ENUM_CLASS(VipPassUIColor, Red, Purple, Orange)

struct VipPassPackage : ShopPackage {
  int dayVip = 0;
  bool removeAds = false;
  std::vector<Item> dailyReward;
  float moreTimeToPlayInPercent = 0;
  VipPassIconSize iconSize = VipPassIconSize::Small;
  VipPassUIColor panelColor = VipPassUIColor::Red;

  int GetGoldDailyReward() const { return AmountIn(dailyReward, ItemType::Gold); }
  int GetSilverDailyReward() const { return AmountIn(dailyReward, ItemType::Silver); }
  int GetGoldReward() const { return AmountIn(items, ItemType::Gold); }
  // What the purchase and all its days bring, added up by kind.
  std::vector<Item> GetAllRewards() const;
};
BOOST_DESCRIBE_STRUCT(VipPassPackage, (ShopPackage),
                      (dayVip, removeAds, dailyReward, moreTimeToPlayInPercent, iconSize, panelColor))

// Coins for tickets.
struct ExchangePackage {
  int order = 0;
  ItemType item = ItemType::None;
  int coinAmount = 0;
  int itemAmount = 0;
};
BOOST_DESCRIBE_STRUCT(ExchangePackage, (), (order, item, coinAmount, itemAmount))

}  // namespace qf::inline foundation
