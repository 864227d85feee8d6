/*
 * Fills a card's item list, buy button and discount badge, finding each by its node name in the
 * template.
 */
#include "store/offers/offer_content_ui.h"

#include "engine/text/text.h"
#include "store/purchase/store_button.h"
#include "store/shop/cells/shop_package_ui_base.h"
#include "ui/rewards/reward_list.h"

namespace qf::store {

QF_COMPONENT(OfferContentUI);

void OfferContentUI::Sell(const ShopPackage& package, const services::IAPRequest& request,
                          const std::string& discount) {
  ShowPackItems(*Child<ui::RewardList>("Items"), package.items);
  Child<StoreButton>("Buy")->Sell(request);
  // The badge is optional in a template, so it is looked up with a null check, unlike the list and
  // the button.
  if (Node* badge = FindChild("Discount")) {
    badge->SetActive(!discount.empty());
    Child<Text>("Discount/Label")->SetText(discount);
  }
}

}  // namespace qf::store
