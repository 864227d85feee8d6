/*
 * Holds what the cells that sell a package have in common. `Bind` builds the purchase request,
 * puts the package on sale and, for a non-consumable, follows its ownership so that "Owned"
 * replaces the price. Showing and hiding work through the node's scale. The free functions at the
 * end serve other cells too.
 */
#include "store/shop/cells/shop_package_ui_base.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/shop_data.h"
#include "store/shop/shop_sprites.h"
#include "store/shop/shop_text.h"
#include "ui/elements/base_ui_element.h"
#include "ui/rewards/reward_list.h"

namespace qf::store {
namespace {

constexpr float kShowTime = 0.3f;

}  // namespace

void ShopPackageUIBase::Configure(const Attributes&) { purchaseButton_ = Child<StoreButton>("Buy"); }

void ShopPackageUIBase::Bind(const ShopPackage& package, int order, const std::string& sourceName,
                             const std::string& screenName) {
  order_ = order;
  request_ = {package.productId, sourceName, screenName};
  // Must come before the ownership check: "Owned" cancels the price wait started here, while the
  // other order would let the price replace "Owned".
  OfferForSale();
  if (package.type != PackageType::NonConsumable) return;
  Listen<ListenType::PurchaseNonConsumable>(this, &ShopPackageUIBase::OnPurchaseSuccess);
  // A restore comes after the cells are built, and announces only this.
  Listen<ListenType::PurchaseRemoveAds>(this, &ShopPackageUIBase::ShowIfOwned);
  ShowIfOwned();
}

void ShopPackageUIBase::ShowIfOwned() {
  if (ShopData::Shared().IsContainProductID(ProductId())) UpdateOwnedPurchaseUI();
}

void ShopPackageUIBase::OnPurchaseSuccess(const std::string& productId) {
  if (productId == ProductId()) UpdateOwnedPurchaseUI();
}

void ShopPackageUIBase::SetOrder() { PlaceAt(*this, order_); }

void ShopPackageUIBase::UpdateOwnedPurchaseUI() { purchaseButton_->ShowCaption("Owned"); }

void ShopPackageUIBase::OnShow() {
  // Named with its class to bypass the override: the cell restarts from scale 0 without running a
  // derived `OnHide`.
  ShopPackageUIBase::OnHide();
  tween::Scale(GetNode(), 1, kShowTime);
}

void ShopPackageUIBase::OnHide() {
  // A tween still growing the cell would otherwise undo the zero scale.
  tween::Kill(GetNode());
  GetNode().SetScale(0);
}

// Among 5 children an order of 9 becomes 4 and -1 becomes 0. The node needs a parent.
void PlaceAt(Node& node, int order) { node.SetSiblingIndex(std::clamp(order, 0, node.Parent()->ChildCount() - 1)); }

void ShowPackItems(ui::RewardList& list, const std::vector<Item>& items) {
  list.SetItems(items);
  for (std::size_t i = 0; i < list.Cells().size(); ++i) {
    list.Cells()[i]->Init(GetShopSprite(items[i]), PackAmountText(items[i]));
  }
}

bool IsTickDue(const Node& cell, int everyFrames) {
  if (Time::FrameCount() % everyFrames != 0) return false;
  const auto* holder = cell.GetInParent<ui::BaseUIElement>();
  // A cell outside any such holder counts as on show.
  return !holder || !holder->IsHide();
}

}  // namespace qf::store
