/*
 * Fills the shop's sections with cells and decides what is fit to be offered. The Init methods
 * share one pattern: Describe takes the title and order, cells are made for the packages, and
 * HideIfEmpty then sets whether the section shows. That last step has to follow the cells, since
 * it looks at which of them are active.
 */
#include "store/shop/shop_sections.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "store/vip/shop_vip_pass_ui.h"

namespace qf::store {
namespace {

template <class Cell>
void Stock(Node& shelf, const std::vector<const ItemPackage*>& packages, const PointOfSale& where) {
  // The shelf must have a child named Packs, as the result is used without a test.
  Node& packs = *shelf.Find("Packs");
  for (const ItemPackage* package : packages) InitPackage<Cell>(*package, packs, where);
  shelf.SetActive(packs.ChildCount() > 0);
}

}  // namespace

QF_COMPONENT(ShopItemPackagesUI);
QF_COMPONENT(ShopBundlePackagesUI);
QF_COMPONENT(ShopRemoveAdsPackagesUI);
QF_COMPONENT(ShopVipPassPackagesUI);
QF_COMPONENT(ShopExchangePackagesUI);

// Stricter than GrantableItems: a single negative line rejects the whole list instead of being
// dropped. An amount of 0 is accepted, an empty list is not.
bool AreGoods(const std::vector<Item>& items) {
  return !items.empty() && std::ranges::none_of(items, [](const Item& item) { return item.Amount < 0; });
}

bool IsFitToSell(const ShopPackage& package) {
  // Inactive packages and invalid ids are turned down quietly; only a package without proper
  // contents is logged.
  if (!package.Active() || !IAPManager::IsProductIDValid(package.productId)) return false;
  const auto* pass = dynamic_cast<const VipPassPackage*>(&package);
  // A VIP pass is judged by its days, so it may have no items. Other packages are judged by
  // GetItems, which during an event means the event's contents.
  const bool gives = pass ? pass->dayVip > 0 : AreGoods(package.GetItems());
  if (!gives) log::Error("The package '{}' gives nothing, and is not offered", package.productId);
  return gives;
}

void ShopPackagesUI::Describe(const ShopSection& section) {
  order_ = section.order;
  // The title is optional, and an empty name leaves the text already there.
  if (Text* title = FindChild<Text>("Title"); title && !section.name.empty()) title->SetText(section.name);
}

void ShopPackagesUI::HideIfEmpty() {
  // Uses each cell's own switch, not its visibility on screen: under a hidden section no cell
  // would be visible, and the section could not come back.
  SetActive(std::ranges::any_of(cells_->Children(), [](const auto& cell) { return cell->IsActiveSelf(); }));
}

void ShopItemPackagesUI::Init(const ShopConfig& catalogue, const PointOfSale& where) {
  const ItemPackages& section = catalogue.itemsPackages;
  Describe(section);
  Stock<ShopSilverPackUI>(*Child("Silver"), catalogue.SilverPackages(), where);
  Stock<ShopGoldPackUI>(*Child("Gold"), catalogue.GoldPackages(), where);
  // On equal orders gold goes first.
  Child(section.goldOrder <= section.silverOrder ? "Gold" : "Silver")->SetAsFirstSibling();
  HideIfEmpty();
}

void ShopBundlePackagesUI::Init(const ShopPackages<BundlePackage>& section, const PointOfSale& where) {
  Describe(section);
  for (const BundlePackage& package : section.packages) InitPackage<ShopBundlePackUI>(package, Cells(), where);
  HideIfEmpty();
}

void ShopBundlePackagesUI::Init(const ShopPackages<BundlePackage>& section, const std::vector<std::string>& productIds,
                                const PointOfSale& where) {
  Describe(section);
  // Here the order comes from productIds, not from the section. An id that the section lacks is
  // passed over.
  for (const std::string& productId : productIds) {
    const BundlePackage* package = section.Find(productId);
    if (auto* cell = package ? InitPackage<ShopBundlePackUI>(*package, Cells(), where) : nullptr) {
      cell->GetNode().SetAsLastSibling();
    }
  }
  HideIfEmpty();
}

void ShopRemoveAdsPackagesUI::Init(const ShopPackages<ShopPackage>& section, const PointOfSale& where) {
  Describe(section);
  for (const ShopPackage& package : section.packages) {
    // Two or more items take the special cell; one or none takes the plain one.
    if (package.items.size() > 1) {
      InitPackage<ShopRemoveAdsSpecialPackUI>(package, Cells(), where);
    } else {
      InitPackage<ShopRemoveAdsPackUI>(package, Cells(), where);
    }
  }
  HideIfEmpty();
}

void ShopVipPassPackagesUI::Init(const ShopPackages<VipPassPackage>& section, const PointOfSale& where) {
  Describe(section);
  for (const VipPassPackage& package : section.packages) InitPackage<ShopVipPassUI>(package, Cells(), where);
  HideIfEmpty();
}

void ShopExchangePackagesUI::Init(const ExchangePackages& section) {
  Describe(section);
  for (const ExchangePackage& package : section.exchangePackages) {
    if (auto* cell = Instantiate<ShopExchangePackUI>(ShopExchangePackUI::kTemplate, Cells())) cell->Init(package);
  }
  HideIfEmpty();
}

}  // namespace qf::store
