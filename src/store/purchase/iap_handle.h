#pragma once

#include <map>

#include "foundation/records/item.h"
#include "foundation/scope/singleton_behaviour.h"
#include "platform/store.h"
#include "store/purchase/store_listener.h"

namespace qf::store {

// The game's side of the store: keeps the prices, grants what is bought, tells the game and reports it.
class IAPHandle : public SingletonBehaviour<IAPHandle>, public IDetailedStoreListenerVL {
 public:
  // From product id to localised price.
  using PriceMap = std::map<std::string, std::string>;

  // The prices have arrived. They never do in a run in which the store fails to start.
  bool CompleteGetProductMetadata() const { return completeGetProductMetadata_; }
  const PriceMap& ProductsMetadata() const { return productsMetadata_; }
  Signal<const PriceMap&> OnCompleteGetProductMetadata;
  // `co_await IAPHandle::WhenPriced();`
  static Task<> WhenPriced();

  const std::vector<const ShopPackage*>& GetShopPackages() const override;
  const ShopPackage* GetShopPackage(const std::string& productId) const;
  // What the catalogue grants for this product now; nothing for a feature's own product.
  std::vector<Item> GetItemsReward(const std::string& productId) const;
  const platform::Product* GetProduct(const std::string& productId) const;

  // The ending of a product's own analytics events, short enough for an event name.
  static std::string GetProductName(const platform::Product& product);

 private:
  void OnGetProductsMetadata(const std::vector<platform::Product>& products) override;
  void OnPurchaseProductComplete(const platform::Product& product, const services::IAPRequest& request) override;
  void OnRestoreProductComplete(const platform::Product& product) override;
  void OnPurchaseFailed(const platform::Product& product, const platform::PurchaseFailure& failure,
                        const services::IAPRequest& request) override;
  void OnPurchaseClicked(const services::IAPRequest& request) override;
  void OnRestoreResult(bool success) override;

  void LogEventsOnPurchaseProductComplete(const platform::Product& product, const services::IAPRequest& request) const;

  std::vector<platform::Product> products_;
  PriceMap productsMetadata_;
  bool completeGetProductMetadata_ = false;
};

}  // namespace qf::store
