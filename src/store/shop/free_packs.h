#pragma once

#include "store/shop/shop_sections.h"

namespace qf::store {

class ShopWatchAdsPackagesUI;

// A free pack, claimed by watching an advert. It then waits its minutes, and leaves when the day's claims are used up.
class ShopWatchAdsPackUI : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Shop/FreePack";

  void Init(const WatchAdsPackage& package, ShopWatchAdsPackagesUI& section);

 private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void Update() override;

  bool CanWatchAds() const { return nextWatchAdsTime_ <= DateTime::Now(); }
  void ResetOnNewDay() const;
  void ShowWait();
  void OnClickWatchAdsButton();
  Task<> HandleClaimItems();

  Handle<ShopWatchAdsPackagesUI> section_;
  WatchAdsPackage package_;
  DateTime nextWatchAdsTime_;  // not saved: a restart forgets the wait, though not the day's count
};

// The section of the free packs, which goes when its last pack does.
class ShopWatchAdsPackagesUI : public ShopPackagesUI {
 public:
  void Init(const WatchAdsPackages& section);
  void OnDisableCell(ShopWatchAdsPackUI& cell, bool isAnimation);
  void OnEnableCell(ShopWatchAdsPackUI& cell, bool isAnimation);
};

}  // namespace qf::store
