/*
 * Fills the two VIP pass popups from the data they are opened with. The offer finds a pass in the
 * catalogue and sets up its sale cell with it; the daily reward presents items that were already
 * multiplied and, on a claim, passes them to VipPassManager, which does the granting.
 */
#include "foundation/audio/audio_manager.h"
#include "store/shop/shop_manager.h"
#include "store/vip/shop_vip_pass_ui.h"
#include "store/vip/vip_pass_manager.h"
#include "ui/rewards/reward_popup.h"

namespace qf::store {

// Offers one of the three passes to a player who has none.
class VipPassOfferPopup : public ui::BasePopup {
 private:
  void RegisterButtons() override { BindClose(); }

  void OnShow(const std::any& data) override {
    const auto* offer = ui::DataAs<VipPassOfferPopupData>(data);
    // Opened without data, the popup offers the 30-day pass.
    const VipPassPackage* package = PackageFor(offer ? offer->type : OfferPopupType::VipPass30Day);
    if (!package || VipPassManager::Instance()->IsVipPass()) return Hide();
    Child("Offer")->SetActive(true);
    Child<ShopOfferVipassUI>("Offer")->Init(*package, 0, services::EventSourceIAP::master_pass_home_screen,
                                            "VipPassOfferPopup");
  }

  void OnHidden() override { Child("Offer")->SetActive(false); }

  // The catalogue lists the passes from the longest to the shortest.
  static const VipPassPackage* PackageFor(OfferPopupType type) {
    // The type becomes a place in that list: 3 days gives 2, 7 days gives 1 and anything else
    // gives 0, the longest.
    const std::size_t index = type == OfferPopupType::VipPass3Day ? 2 : type == OfferPopupType::VipPass7Day ? 1 : 0;
    const ShopManager& shop = *ShopManager::Instance();
    // The size is checked too, since a shorter catalogue would put the index out of range.
    if (shop.InitSuccess() && index < shop.VipPassPackages().size()) return &shop.VipPassPackages()[index];
    log::Error("The catalogue has no VIP pass at place {}", index);
    return nullptr;
  }
};

// Hands out the rewards of the pass's unclaimed days.
class VipPassDailyRewardPopup : public ui::RewardPopup {
 private:
  void OnShow(const std::any& data) override {
    RewardPopup::OnShow(data);
    const auto* given = ExpectData<VipPassDailyRewardPopupData>(data);
    if (!given) return Hide();
    popupData_ = *given;
    PlaySound(SoundType::LevelSuccess);
    PresentRewards(popupData_.items);
  }

  void HandleClaimButton() override {
    RewardPopup::HandleClaimButton();
    // The exchange empties the member as it hands the rewards over, so a second press cannot pass
    // the same items again.
    VipPassManager::Instance()->ClaimRewardItems(std::exchange(popupData_, {}));
  }

  VipPassDailyRewardPopupData popupData_;
};

QF_COMPONENT(VipPassOfferPopup);
QF_COMPONENT(VipPassDailyRewardPopup);

}  // namespace qf::store
