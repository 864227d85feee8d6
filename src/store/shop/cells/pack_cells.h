#pragma once

#include "store/shop/cells/shop_package_ui_base.h"
#include "store/shop/shop_config.h"

// The cells of the shop page, which the offer popups use too. `kTemplate` is each one's template.
namespace qf::store {

// A pile of tickets. 322 x 440.
class ShopItemPackUI : public ShopPackageUI<ItemPackage> {
 protected:
  explicit ShopItemPackUI(ItemType currency) : currency_(currency) {}

 private:
  void OnInit(const ItemPackage& package) override;

  ItemType currency_;
};

class ShopGoldPackUI : public ShopItemPackUI {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Shop/GoldPack";
  ShopGoldPackUI() : ShopItemPackUI(ItemType::Gold) {}
};

class ShopSilverPackUI : public ShopItemPackUI {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Shop/SilverPack";
  ShopSilverPackUI() : ShopItemPackUI(ItemType::Silver) {}
};

// A bundle, with other contents and a countdown while its event runs. 1000 x 470.
class ShopBundlePackUI : public ShopPackageUI<BundlePackage> {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Shop/BundlePack";

  void OnShow() override;
  void OnHide() override;

 private:
  void OnInit(const BundlePackage& package) override;
  void OnEnable() override { Tick(); }
  void Update() override;
  void Tick();
  void UpdateEventOffer(const BundlePackage& package);

  bool isEvent_ = false;
};

// Only the removal of adverts. 1000 x 250.
class ShopRemoveAdsPackUI : public ShopPackageUI<ShopPackage> {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Shop/RemoveAdsPack";

 private:
  void OnInit(const ShopPackage&) override {}
};

// The removal of adverts with more items. 1000 x 470.
class ShopRemoveAdsSpecialPackUI : public ShopPackageUI<ShopPackage> {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Shop/RemoveAdsSpecialPack";

 private:
  void OnInit(const ShopPackage& package) override;
};

// Tickets for coins. 1000 x 220.
class ShopExchangePackUI : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Shop/ExchangePack";

  void Init(const ExchangePackage& package);

 private:
  void Configure(const Attributes& attributes) override;

  ExchangePackage exchangePackage_;
};

}  // namespace qf::store
