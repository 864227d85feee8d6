/*
 * Fills a shelf popup with the remove-ads packs and, on Close, runs the cancel callback that came
 * with the current showing.
 */
#include "store/offers/offer_popup_data.h"
#include "store/offers/shelf_popup.h"
#include "store/shop/shop_sections.h"
#include "store/shop/shop_view_event.h"

namespace qf::store {

// The remove-ads packs. Pausing play is the opener's business.
class OfferRemoveAdsPopup : public ShelfPopup {
 protected:
  void CreateContent(const ShopConfig& catalogue) override {
    Child<ShopRemoveAdsPackagesUI>("Section")->Init(
        catalogue.removeAdsPackages, {services::EventSourceIAP::offer_remove_ads, "OfferRemoveAdsPopup"});
  }

  void RegisterButtons() override {
    // The callback is emptied before it runs, so a second press cannot run it again.
    BindButton("Close", [this] {
      Hide();
      if (const Action callback = std::exchange(onCancelPopup_, {})) callback();
    });
  }

  void OnShow(const std::any& data) override {
    const auto* opener = ui::DataAs<OfferRemoveAdsPopupData>(data);
    // Replaced at each showing; without opener data it is cleared, so an earlier opener's callback
    // does not linger.
    onCancelPopup_ = opener ? opener->OnCancelPopup : Action();
    if (opener) LogShopView(services::EventSourceIAP::offer_remove_ads);
  }

 private:
  Action onCancelPopup_;
};

QF_COMPONENT(OfferRemoveAdsPopup);

}  // namespace qf::store
