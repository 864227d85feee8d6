/*
 * Fills the popup with the content of the requested sale and puts it on sale there. The popup data
 * names only a sale type; the package is looked up afresh in the shop's list. Without the data, a
 * matching package or its content, the popup hides itself.
 */
#include <algorithm>

#include "foundation/inventory/resource_data.h"
#include "foundation/records/enum_names.h"
#include "store/offers/offer_content_popup.h"
#include "store/offers/offer_content_ui.h"
#include "store/sale/sale_offers_manager.h"

namespace qf::store {

// The card of a sale that is switched on.
class SaleOfferPopup : public OfferContentPopup {
 protected:
  void OnShow(const std::any& data) override;
};

QF_COMPONENT(SaleOfferPopup);

void SaleOfferPopup::OnShow(const std::any& data) {
  const auto* wanted = ExpectData<SaleOfferPopupData>(data);
  if (!wanted) return Hide();
  const std::vector<SaleOfferPackage>& packages = SaleOffersManager::Packages();
  const auto package = std::ranges::find_if(packages, [wanted](const SaleOfferPackage& sale) {
    // The first match in list order wins; a package of the right type that is switched off is
    // passed over.
    return sale.active && sale.saleOfferType == wanted->saleOfferType;
  });
  if (package == packages.end()) return Hide();
  OfferContentUI* content = ShowContent(EnumName(package->saleOfferType), package->productId);
  if (!content) return Hide();
  content->Sell(*package, {package->productId, EventSource::sale_offer, "SaleOfferPopup"}, package->discountText);
}

}  // namespace qf::store
