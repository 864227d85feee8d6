#pragma once

#include "foundation/records/shop_packages.h"
#include "store/purchase/store_button.h"

namespace qf::ui {
class RewardList;
}

namespace qf::store {

// A cell that sells one package through its `StoreButton`, the child "Buy", and reads "Owned" once a non-consumable
// has been bought.
class ShopPackageUIBase : public Component {
 public:
  const std::string& ProductId() const { return request_.ProductId; }
  // Takes the place of its order among its siblings.
  void SetOrder();
  virtual void UpdateOwnedPurchaseUI();

  // For an owner that brings its cells in one by one.
  virtual void OnShow();
  virtual void OnHide();

 protected:
  void Configure(const Attributes& attributes) override;

  void Bind(const ShopPackage& package, int order, const std::string& sourceName, const std::string& screenName);
  void OfferForSale() { purchaseButton_->Sell(request_); }
  StoreButton& PurchaseButton() const { return *purchaseButton_; }

 private:
  void ShowIfOwned();
  void OnPurchaseSuccess(const std::string& productId);

  Handle<StoreButton> purchaseButton_;
  services::IAPRequest request_;
  int order_ = 0;
};

// The cell of one kind of package.
template <class Package>
class ShopPackageUI : public ShopPackageUIBase {
 public:
  // The package must outlive the cell, as those of `ShopManager::Config()` do. The names go into the analytics.
  void Init(const Package& package, int order, const std::string& sourceName, const std::string& screenName) {
    package_ = &package;
    Bind(package, order, sourceName, screenName);
    OnInit(package);
  }

 protected:
  virtual void OnInit(const Package& package) = 0;
  // Null before `Init`.
  const Package* GetPackage() const { return package_; }

 private:
  const Package* package_ = nullptr;
};

// Moves a node to that place among its siblings, or as near as there is one.
void PlaceAt(Node& node, int order);
// Fills a list with the items as packs word them: x3, or +1h30.
void ShowPackItems(ui::RewardList& list, const std::vector<Item>& items);
// True every so many frames, while the page or popup that holds the cell is on show.
bool IsTickDue(const Node& cell, int everyFrames);

}  // namespace qf::store
