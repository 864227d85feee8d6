#pragma once

#include "engine/scene/template.h"
#include "store/purchase/iap_manager.h"
#include "store/shop/cells/pack_cells.h"

// The sections of the shop page. Each fills its "Cells" from the catalogue, and writes its "Title" if it has one.
// Call `Init` once, with records of `ShopManager::Config()`, after `ShopManager::WhenReady()`.
namespace qf::store {

// Where a cell sells, for the purchase's analytics.
struct PointOfSale {
  std::string sourceName;
  std::string screenName;
};

// Whether the list gives the player something and takes nothing away.
bool AreGoods(const std::vector<Item>& items);
// On sale, on the store's product list, and giving something for the money; a package that does not is logged.
bool IsFitToSell(const ShopPackage& package);

// Null for a package that is not fit to sell.
template <class Cell, class Package>
Cell* InitPackage(const Package& package, Node& parent, const PointOfSale& where) {
  if (!IsFitToSell(package)) return nullptr;
  Cell* cell = Instantiate<Cell>(Cell::kTemplate, parent);
  if (!cell) return nullptr;
  cell->GetNode().SetName(package.productId);
  cell->Init(package, package.order, where.sourceName, where.screenName);
  cell->SetOrder();
  return cell;
}

class ShopPackagesUI : public Component {
 public:
  // Its place on the page.
  int Order() const { return order_; }

 protected:
  void Configure(const Attributes&) override { cells_ = Child("Cells"); }
  void Describe(const ShopSection& section);
  Node& Cells() const { return *cells_; }
  // A title with nothing under it would look broken.
  void HideIfEmpty();

 private:
  Handle<Node> cells_;
  int order_ = 0;
};

// Its "Cells" are the two shelves "Gold" and "Silver", each with "Packs".
class ShopItemPackagesUI : public ShopPackagesUI {
 public:
  void Init(const ShopConfig& catalogue, const PointOfSale& where);
};

class ShopBundlePackagesUI : public ShopPackagesUI {
 public:
  void Init(const ShopPackages<BundlePackage>& section, const PointOfSale& where);
  // Only these bundles, in this order.
  void Init(const ShopPackages<BundlePackage>& section, const std::vector<std::string>& productIds,
            const PointOfSale& where);
};

class ShopRemoveAdsPackagesUI : public ShopPackagesUI {
 public:
  void Init(const ShopPackages<ShopPackage>& section, const PointOfSale& where);
};

class ShopVipPassPackagesUI : public ShopPackagesUI {
 public:
  void Init(const ShopPackages<VipPassPackage>& section, const PointOfSale& where);
};

class ShopExchangePackagesUI : public ShopPackagesUI {
 public:
  void Init(const ExchangePackages& section);
};

}  // namespace qf::store
