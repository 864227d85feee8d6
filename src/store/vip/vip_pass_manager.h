#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/shop_packages.h"
#include "gameplay/control/feature_links.h"
#include "store/vip/vip_popup_data.h"

namespace qf::store {

// Keeps the bought VIP passes, queued end to end on the trusted clock, and answers for the privileges of the current
// one. Expiry is noticed at start, at a purchase and when a countdown runs out; `VipPass` announces each check.
class VipPassManager : public SingletonBehaviour<VipPassManager>, public VipPassStatus, public gameplay::PlayTimeBonus {
 public:
  bool InitSuccess() const { return initSuccess_; }
  bool IsVipPass() const { return isVipPass_; }
  // The current pass's package; null without a pass, or when the catalogue no longer has it.
  const VipPassPackage* VipPassInfo() const;
  // Of every stored pass.
  std::vector<std::string> ProductIDs() const;
  // The emblem of the longest kind of pass that is stored.
  Sprite GetHighestVipPass() const;

  bool IsNoAds() const;
  Task<bool> IsNoAdsAsync() const;
  float MoreTimeToPlayInPercent() const override;
  std::vector<Item> DailyItemsReward() const;

  // How many days' rewards wait.
  int CheckCanClaimRewardDay() const;
  void ShowRewardPopup();
  void ClaimRewardItems(const VipPassDailyRewardPopupData& data);

  std::string VipTimeCount() { return ZKGetTimeCountdown(endVipDay_); }
  std::string ZKGetTimeCountdown(DateTime endTime);

 protected:
  void Start() override;

 private:
  bool IsInitialized() const override { return initSuccess_; }
  bool IsRemoveAds() const override { return IsNoAds(); }

  void CheckVipPass();
  void OnPurchaseVipPassSuccess(const std::string& productId);
  const VipPassPackage* RunningPackage() const { return isVipPass_ ? VipPassInfo() : nullptr; }

  std::optional<std::string> currentProductId_;
  DateTime endVipDay_;
  bool isVipPass_ = false;
  bool initSuccess_ = false;
};

}  // namespace qf::store
