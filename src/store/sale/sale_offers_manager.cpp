/*
 * Picks the sale when the shop is ready, keeps it for the run and opens its popup on request.
 */
#include "store/sale/sale_offers_manager.h"

#include "foundation/scope/container.h"
#include "store/shop/shop_manager.h"
#include "ui/ui_manager.h"

namespace qf::store {

SaleOffersManager* SaleOffersManager::Instance() { return Find<SaleOffersManager>(); }

void SaleOffersManager::Start() { Run(Init()); }

const std::vector<SaleOfferPackage>& SaleOffersManager::Packages() {
  return ShopManager::Instance()->SaleOffersConfig().packages;
}

Task<> SaleOffersManager::Init() {
  co_await ShopManager::WhenReady();
  // Points into the shop's own list, and stays null when no package is active.
  currentSalePackage_ = FindRow(Packages(), &SaleOfferPackage::active, true);
  // Set before the signal, so that its handlers already see the final state.
  isInit_ = true;
  OnInitSuccess();
}

void SaleOffersManager::ShowOfferPopup() const {
  if (currentSalePackage_) ui::ShowPopup<SaleOfferPopup>(SaleOfferPopupData{currentSalePackage_->saleOfferType});
}

}  // namespace qf::store
