/*
 * Sets up the currency counters once and lets the derived popup build its cells when the shop
 * catalogue is ready.
 */
#include "store/offers/shelf_popup.h"

#include "store/shop/shop_manager.h"
#include "ui/counters/ui_quantity.h"
#include "ui/layout/screen_edges.h"

namespace qf::store {
namespace {

constexpr float kCountersFromTop = 50;
// The counters may reach this far into the notch's band.
constexpr float kCountersLift = 30;

}  // namespace

void ShelfPopup::OnInit() {
  Child("HudTop")->SetAnchoredPosition({0, kCountersLift + ui::GetSafeAreaTopOffset(kCountersFromTop)});
  Child<ui::UIQuantity>("CoinCounter")->Follow(ItemType::Coin);
  Child<ui::UIQuantity>("GoldCounter")->Follow(ItemType::Gold);
  Child<ui::UIQuantity>("SilverCounter")->Follow(ItemType::Silver);
  Run(Stock());
}

Task<> ShelfPopup::Stock() {
  // The catalogue may still be loading when the popup is created, so the cells can arrive later
  // than the counters.
  if (!ShopManager::Instance()->InitSuccess()) co_await ShopManager::WhenReady();
  CreateContent(ShopManager::Instance()->Config());
}

void ShelfPopup::PlayShowAnimation() {
  // OnHidden switched the panel off, so it must be on again before the base animation plays.
  Panel().SetActive(true);
  BasePopup::PlayShowAnimation();
}

}  // namespace qf::store
