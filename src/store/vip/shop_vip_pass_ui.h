#pragma once

#include "store/shop/cells/shop_package_ui_base.h"

namespace qf::store {

// The cell of a VIP pass. Once the pass is bought its button hands out the daily rewards, until the pass ends.
class ShopVipPassUI : public ShopPackageUI<VipPassPackage> {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/Vip/VipPass";

  void UpdateOwnedPurchaseUI() override;

 protected:
  void OnInit(const VipPassPackage& package) override;

 private:
  void OnEnable() override { Tick(); }
  void Update() override;
  void Tick();
  void UpdateVipPassUI();

  Handle<Node> counter_;  // optional
  bool isVip_ = false;    // its pass is the current one
  bool isCounting_ = false;
};

// The cell of the offer popup, which adds up everything that the pass brings.
class ShopOfferVipassUI : public ShopVipPassUI {
 private:
  void OnInit(const VipPassPackage& package) override;
};

}  // namespace qf::store
