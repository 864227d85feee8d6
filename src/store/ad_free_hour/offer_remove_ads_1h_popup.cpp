/*
 * Fills the popup with its picture, the bonus items and a price button each time it is shown, and
 * pauses play. The button starts the purchase through RemoveAds1HService, and that service's
 * OnPurchased signal closes the popup.
 */
#include "foundation/bus/event_bus.h"
#include "foundation/scope/container.h"
#include "services/analytics/iap_request.h"
#include "store/ad_free_hour/remove_ads_1h_service.h"
#include "store/purchase/store_button.h"
#include "store/shop/shop_view_event.h"
#include "ui/elements/base_popup.h"
#include "ui/rewards/reward_list.h"

namespace qf::store {

// Sells the ad-free hour during play, which is paused for as long as it is open.
class OfferRemoveAds1HPopup : public ui::BasePopup {
 protected:
  void OnInit() override;
  void RegisterButtons() override { BindClose(); }
  void OnShow(const std::any& data) override;
  // Ends the pause that OnShow began; without it play would stay paused.
  void OnHide() override { Broadcast<ListenType::OnGameTarnwickPaused>(false); }
  void OnHidden() override { Child("Picture")->SetActive(false); }
};

QF_COMPONENT(OfferRemoveAds1HPopup);

void OfferRemoveAds1HPopup::OnInit() {
  Resolve<RemoveAds1HService>().OnPurchased.Connect(this, [this] {
    // A purchase can succeed when the popup is already closed, and then there is nothing to hide.
    if (!IsHide()) Hide();
  });
}

void OfferRemoveAds1HPopup::OnShow(const std::any&) {
  Child("Picture")->SetActive(true);
  Child<ui::RewardList>("Items")->SetItems(RemoveAds1HService::GetBonusReward());
  Child<StoreButton>("Buy")->ShowPrice(RemoveAds1HService::ProductId(), RemoveAds1HService::Purchase);
  Broadcast<ListenType::OnGameTarnwickPaused>(true);
  LogShopView(services::EventSourceIAP::offer_remove_ads_1h);
}

}  // namespace qf::store
