#pragma once

#include "foundation/scope/singleton_behaviour.h"
#include "store/shop/buy_offer_success_data.h"
#include "store/shop/shop_config.h"

namespace qf::inline foundation {
struct ShopWatchAdsPackageDataItem;
}

namespace qf::store {

// Fixes the catalogue for this run once remote configuration is final, answers for the special products, celebrates
// purchases, and counts the free packs of the day.
class ShopManager : public SingletonBehaviour<ShopManager> {
 public:
  bool InitSuccess() const { return initSuccess_; }
  // `co_await ShopManager::WhenReady();`
  static Task<> WhenReady();

  // The catalogue. From `InitSuccess` on it never changes, and pointers into it stay good.
  const ShopConfig& Config() const { return initSuccess_ ? catalogue_ : ShopConfig::Shared(); }
  // What a purchase grants by itself, whether on sale or not. Features grant their own products.
  const std::vector<const ShopPackage*>& Packages() const { return packages_; }
  const ShopPackage* FindPackage(const std::string& productId) const;

  std::vector<const ItemPackage*> SilverPackages() const { return Config().SilverPackages(); }
  std::vector<const ItemPackage*> GoldPackages() const { return Config().GoldPackages(); }
  const std::vector<ShopPackage>& RemoveAdsPackages() const { return Config().removeAdsPackages.packages; }
  const std::vector<BundlePackage>& BundlePackages() const { return Config().bundlePackages.packages; }
  const std::vector<VipPassPackage>& VipPassPackages() const { return Config().vipPassPackages.packages; }
  const std::vector<Item>& RemoveAds1HContent() const { return Config().removeAds1HPackage.items; }
  const std::string& RemoveAds1HProductId() const { return Config().removeAds1HPackage.productId; }
  const store::HolidayOfferConfig& HolidayOfferConfig() const { return Config().holidayOfferConfig; }
  const ShopPackage& OutOfMovesPackage() const { return Config().outOfMovesPackage; }
  const store::SaleOffersConfig& SaleOffersConfig() const { return Config().saleOffersConfig; }
  const std::string& PiggyBankProductID() const { return Config().PiggyBankProductID; }
  const std::string& PauseGameProductID() const { return Config().pauseGameProductID; }
  const BundlePackage* GetPauseGamePackage() const { return Config().bundlePackages.Find(PauseGameProductID()); }
  bool IsVipPass(const std::string& productId) const { return Config().GetVipPassPackage(productId) != nullptr; }
  static bool IsOwnProductID(const ShopPackage& package);

  // What the success popup lists for a purchase of this package.
  static std::vector<RewardLine> RewardLinesOf(const ShopPackage& package);
  static void ShowBuyOfferSuccessPopup(Item item);

  // The free packs, by the device's clock

  static ShopWatchAdsPackageDataItem& GetShopWatchAdsPackageDataItem(int order);
  static bool CheckCanWatchAds(const WatchAdsPackage& package);
  // The pack's counter belongs to an earlier day.
  static bool CheckResetWatchAdsPackage(const WatchAdsPackage& package);
  static void ResetWatchAdsPackage(const WatchAdsPackage& package);
  static DateTime GetNextWatchAdsTime(const WatchAdsPackage& package);
  static void HandleClaimWatchAds(const WatchAdsPackage& package);

  static void SaveUserShopData();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Task<> BuildCatalogue();
  void OnPurchaseSuccess(const std::string& productId) const;

  ShopConfig catalogue_;
  std::vector<const ShopPackage*> packages_;
  bool initSuccess_ = false;
};

}  // namespace qf::store
