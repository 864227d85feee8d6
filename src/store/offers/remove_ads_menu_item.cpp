/*
 * Shows a home-page button that opens the remove-ads popup and logs the click, and hides it once
 * the adverts are gone.
 */
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "store/offers/offer_popup_data.h"
#include "ui/menu/ui_menu_item.h"
#include "ui/ui_manager.h"

namespace qf::store {

class OfferRemoveAdsPopup;

// The home page's way to the remove-ads packs, until one is owned.
class RemoveAdsMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override {
    SetActive(!UserDataManager::Instance()->IsRemoveAds());
    // A purchase and a restore both send this, so the button goes without waiting for the page to
    // be set up again.
    Listen<ListenType::PurchaseRemoveAds>(this, [this] { SetActive(false); });
  }

 protected:
  void OnClickButton() override {
    ui::ShowPopup<OfferRemoveAdsPopup>(OfferRemoveAdsPopupData{services::EventSourceIAP::home_screen});
    services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_home_click_remove_ads);
  }
};

QF_COMPONENT(RemoveAdsMenuItem);

}  // namespace qf::store
