/*
 * Picks the shop popup for a currency and hands the result of opening it back to the caller.
 */
#include "screens/popups/currency_offer.h"

#include "ui/ui_manager.h"

namespace qf::store {
class ShopGoldOfferPopup;
class ShopSilverOfferPopup;
}  // namespace qf::store

namespace qf::screens {

bool ShowCurrencyOffer(ItemType currency, const store::ShowOfferPopupData& data) {
  return currency == ItemType::Gold ? ui::ShowPopup<store::ShopGoldOfferPopup>(data)
                                    : ui::ShowPopup<store::ShopSilverOfferPopup>(data);
}

}  // namespace qf::screens
