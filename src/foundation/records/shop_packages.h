#pragma once

#include "foundation/records/item.h"

namespace qf::inline foundation {

// The first three are the store's product types; WatchAds marks a free pack.
BOOST_DEFINE_ENUM_CLASS(PackageType, Consumable, NonConsumable, Subscription, WatchAds)
// Where a package is sold.
BOOST_DEFINE_ENUM_CLASS(StorePlatform, BothAndroidAndIOS, Android, IOS)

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
