#pragma once

#include "foundation/records/shop_packages.h"
#include "foundation/time/date_time.h"
#include "store/purchase/product_id_config.h"

namespace qf::store {

BOOST_DEFINE_ENUM_CLASS(BundleUISize, Small, Medium, Large, Larger)
BOOST_DEFINE_ENUM_CLASS(BundleUIColor, Blue, Red, Purple, Pink)
BOOST_DEFINE_ENUM_CLASS(ShopItemIcon, Type_1, Type_2, Type_3, Type_4, Type_5, Type_6)
BOOST_DEFINE_ENUM_CLASS(HolidayOfferType, None, Halloween, Noel, LunarNewYear)
BOOST_DEFINE_ENUM_CLASS(SaleOfferType, None, FlashDeal, MegaPack, TrainingDeal)

// Packages

// The lines of a purchase that may be granted. A remote catalogue can hold an amount below zero, which would take from
// the player instead: such a line is logged and left out.
std::vector<Item> GrantableItems(const std::vector<Item>& items, std::string_view productId);

// Other contents for a bundle, between two saved dates on the device's clock.
struct BundlePackageEvents {
  bool active = false;
  std::string bannerText;
  std::string discountText;
  std::string startTime;
  std::string endTime;
  std::vector<Item> eventItems;

  bool IsEventTime() const;
  // What is left of it, as a shop countdown.
  std::string GetTimeCount() const;
};
BOOST_DESCRIBE_STRUCT(BundlePackageEvents, (), (active, bannerText, discountText, startTime, endTime, eventItems))

struct BundlePackage : ShopPackage {
  BundleUISize coinIconSize = BundleUISize::Small;
  BundleUIColor panelColor = BundleUIColor::Blue;
  BundlePackageEvents events;

  const std::vector<Item>& GetItems() const override { return events.IsEventTime() ? events.eventItems : items; }
};
BOOST_DESCRIBE_STRUCT(BundlePackage, (ShopPackage), (coinIconSize, panelColor, events))

// Other contents for a ticket pack, for as long as it is switched on.
struct ItemPackageEvents {
  bool active = false;
  std::string bannerText;
  std::vector<Item> eventItems;

  bool IsEventTime() const { return active; }
};
BOOST_DESCRIBE_STRUCT(ItemPackageEvents, (), (active, bannerText, eventItems))

// A pack of gold or silver tickets.
struct ItemPackage : ShopPackage {
  ShopItemIcon shopItemIcon = ShopItemIcon::Type_1;
  bool vfx = false;
  ItemPackageEvents events;

  const std::vector<Item>& GetItems() const override { return events.IsEventTime() ? events.eventItems : items; }
};
BOOST_DESCRIBE_STRUCT(ItemPackage, (ShopPackage), (shopItemIcon, vfx, events))

// A free pack, paid for with a rewarded advert.
struct WatchAdsPackage {
  int Order = 0;  // also the key of its saved counter
  int MaxPerDay = 0;
  int RefreshMinutes = 0;
  std::vector<Item> Items;
};
BOOST_DESCRIBE_STRUCT(WatchAdsPackage, (), (Order, MaxPerDay, RefreshMinutes, Items))

// Profile image ids.
struct HolidayAvatarReward {
  int avatar = 0;
  int frame = 0;
};
BOOST_DESCRIBE_STRUCT(HolidayAvatarReward, (), (avatar, frame))

struct HolidayOfferPackage : ShopPackage {
  HolidayOfferType holidayOfferType = HolidayOfferType::None;
  std::vector<HolidayAvatarReward> avatarRewards;
  std::string discountText = "30%\nOFF";

  // The first step whose avatar the player lacks, or null.
  const HolidayAvatarReward* GetAvatarReward() const;
};
BOOST_DESCRIBE_STRUCT(HolidayOfferPackage, (ShopPackage), (holidayOfferType, avatarRewards, discountText))

struct SaleOfferPackage : ShopPackage {
  SaleOfferType saleOfferType = SaleOfferType::None;
  std::string discountText;
};
BOOST_DESCRIBE_STRUCT(SaleOfferPackage, (ShopPackage), (saleOfferType, discountText))

// Sections

// A section's title and its place on the shop page.
struct ShopSection {
  std::string name;
  int order = 0;
};
BOOST_DESCRIBE_STRUCT(ShopSection, (), (name, order))

template <class T>
struct ShopPackages : ShopSection {
  std::vector<T> packages;

  const T* Find(const std::string& productId) const { return FindRow(packages, &T::productId, productId); }
  BOOST_DESCRIBE_CLASS(ShopPackages, (ShopSection), (packages), (), ())
};

struct ItemPackages : ShopPackages<ItemPackage> {
  int goldOrder = 0;
  int silverOrder = 0;
};
BOOST_DESCRIBE_STRUCT(ItemPackages, (ShopPackages<ItemPackage>), (goldOrder, silverOrder))

struct ExchangePackages : ShopSection {
  std::vector<ExchangePackage> exchangePackages;
};
BOOST_DESCRIBE_STRUCT(ExchangePackages, (ShopSection), (exchangePackages))

struct WatchAdsPackages : ShopSection {
  std::vector<WatchAdsPackage> WatchAdsPackagess;
};
BOOST_DESCRIBE_STRUCT(WatchAdsPackages, (ShopSection), (WatchAdsPackagess))

// Offers

// What the gold or the silver offer popup sells, by product id.
struct ShopOfferPopupConfig {
  std::vector<std::string> itemPackages_android;
  std::vector<std::string> itemPackages_ios;
  std::string bundlePackage_android;
  std::string bundlePackage_ios;
  ItemType exchange = ItemType::None;

  const std::vector<std::string>& ItemPackages() const { return itemPackages_android; }
  const std::string& BundlePackage() const { return bundlePackage_android; }
};
BOOST_DESCRIBE_STRUCT(ShopOfferPopupConfig, (),
                      (itemPackages_android, itemPackages_ios, bundlePackage_android, bundlePackage_ios, exchange))

struct HolidayOfferConfig {
  std::vector<HolidayOfferPackage> packages;
};
BOOST_DESCRIBE_STRUCT(HolidayOfferConfig, (), (packages))

struct SaleOffersConfig {
  std::vector<SaleOfferPackage> packages;
};
BOOST_DESCRIBE_STRUCT(SaleOffersConfig, (), (packages))

// The catalogue. Remote values replace its lists, so keep no pointer into one before `ShopManager::InitSuccess`.
struct ShopConfig {
  ItemPackages itemsPackages;
  ShopPackages<ShopPackage> removeAdsPackages;
  ShopPackage removeAds1HPackage;
  ShopPackages<BundlePackage> bundlePackages;
  ShopPackages<VipPassPackage> vipPassPackages;
  ExchangePackages exchangePackages;
  WatchAdsPackages watchAdsPackages;
  ShopOfferPopupConfig goldOffer;
  ShopOfferPopupConfig silverOffer;
  std::vector<std::string> bundleOffer_android;
  std::vector<std::string> bundleOffer_IOS;
  std::string luckyDrawPremium;
  std::vector<ProductId> masterPass;
  HolidayOfferConfig holidayOfferConfig;
  std::string pauseGameProductID;
  ShopPackage outOfMovesPackage;
  SaleOffersConfig saleOffersConfig;
  std::string PiggyBankProductID;

  static ShopConfig& Shared();

  const VipPassPackage* GetVipPassPackage(const std::string& productId) const {
    return vipPassPackages.Find(productId);
  }
  const VipPassPackage* GetSubscriptionShopPackage(const std::string& id) const { return GetVipPassPackage(id); }
  std::vector<const ItemPackage*> SilverPackages() const;
  std::vector<const ItemPackage*> GoldPackages() const;
  // Empty when this platform has none.
  std::string GetMasterPassProductID() const;
  const std::vector<std::string>& GetBundleOfferProductIDs() const { return bundleOffer_android; }
};
BOOST_DESCRIBE_STRUCT(ShopConfig, (),
                      (itemsPackages, removeAdsPackages, removeAds1HPackage, bundlePackages, vipPassPackages,
                       exchangePackages, watchAdsPackages, goldOffer, silverOffer, bundleOffer_android, bundleOffer_IOS,
                       luckyDrawPremium, masterPass, holidayOfferConfig, pauseGameProductID, outOfMovesPackage,
                       saleOffersConfig, PiggyBankProductID))

}  // namespace qf::store
