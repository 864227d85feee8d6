/*
 * Shows the button for the current sale and opens the sale's popup on a tap. `OnPageInit` connects
 * to the manager's signal and also runs `OnInit` at once, so the button comes out right whether
 * the sale is picked before or after the page is built.
 */
#include "engine/draw/image.h"
#include "foundation/bus/event_bus.h"
#include "store/sale/sale_offers_manager.h"
#include "store/shop/shop_sprites.h"
#include "ui/menu/ui_menu_item.h"

namespace qf::store {

// The home page's button for this run's sale, until it is bought.
class SaleOfferUIMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override;

 protected:
  void OnClickButton() override;

 private:
  void OnInit();
};

QF_COMPONENT(SaleOfferUIMenuItem);

void SaleOfferUIMenuItem::OnPageInit() {
  SaleOffersManager::Instance()->OnInitSuccess.Connect(this, &SaleOfferUIMenuItem::OnInit);
  OnInit();
}

void SaleOfferUIMenuItem::OnInit() {
  const SaleOfferPackage* sale = SaleOffersManager::Instance()->CurrentSalePackage();
  SetActive(sale != nullptr);
  if (!sale) return;
  SetLabel(sale->name);
  const std::string icon = NameFor(sale->saleOfferType, {"flash", "flash", "mega", "training"});
  Child<Image>("Icon")->SetSprite(Sprite("offers/icon_" + icon));
  // Reached only with a sale, so the early call that finds none leaves no listener. The captured
  // pointer leads into the shop's packages, which must stay in place meanwhile.
  Listen<ListenType::PurchaseIAPSuccess>(this, [this, sale](const std::string& productId) {
    if (productId == sale->productId) SetActive(false);
  });
}

void SaleOfferUIMenuItem::OnClickButton() {
  SaleOffersManager::Instance()->ShowOfferPopup();
  ShowNotice(false);
}

}  // namespace qf::store
