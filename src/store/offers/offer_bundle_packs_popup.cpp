/*
 * Shows the section of bundles that the catalogue's offer ids select, and carries the opener's
 * callback from OnShow to OnHide. The section fills itself from the packages, the ids and the
 * names it is given.
 */
#include "store/offers/offer_popup_data.h"
#include "store/offers/shelf_popup.h"
#include "store/shop/shop_sections.h"
#include "store/shop/shop_view_event.h"

namespace qf::store {

// The bundles that are chosen for offers. Pausing play is the opener's business.
class OfferBundlePacksPopup : public ShelfPopup {
 protected:
  void CreateContent(const ShopConfig& catalogue) override {
    Child<ShopBundlePackagesUI>("Section")->Init(catalogue.bundlePackages, catalogue.GetBundleOfferProductIDs(),
                                                 {services::EventSourceIAP::offer_bundles, "OfferBundlePacksPopup"});
  }

  void OnShow(const std::any& data) override {
    const auto* opener = ui::DataAs<ShowOfferPopupData>(data);
    onHidePopup_ = opener ? opener->onHidePopup : Action();
    LogShopView(services::EventSourceIAP::offer_bundles);
  }

  void OnHide() override {
    // Taking the callback out before calling it keeps it to one run per showing, even if it hides
    // the popup again.
    if (const Action callback = std::exchange(onHidePopup_, {})) callback();
  }

 private:
  Action onHidePopup_;
};

QF_COMPONENT(OfferBundlePacksPopup);

}  // namespace qf::store
