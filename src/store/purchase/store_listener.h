/*
 * Lets the purchase flow report to the game through an interface alone: the products, the tap,
 * then completion or failure, with restores kept apart.
 */
#pragma once

#include <vector>

#include "services/analytics/iap_request.h"

namespace qf::inline foundation {
struct ShopPackage;
}

namespace qf::platform {
struct Product;
struct PurchaseFailure;
}  // namespace qf::platform

namespace qf::store {

// The game's side of the store, as the purchase flow sees it.
class IDetailedStoreListenerVL {
 public:
  virtual const std::vector<const ShopPackage*>& GetShopPackages() const = 0;
  virtual void OnGetProductsMetadata(const std::vector<platform::Product>& products) = 0;
  // Grant and save before returning, since `IAPManager` finishes the transaction straight after
  // this call.
  virtual void OnPurchaseProductComplete(const platform::Product& product, const services::IAPRequest& request) = 0;
  virtual void OnRestoreProductComplete(const platform::Product& product) = 0;
  virtual void OnPurchaseFailed(const platform::Product& product, const platform::PurchaseFailure& failure,
                                const services::IAPRequest& request) = 0;
  virtual void OnPurchaseClicked(const services::IAPRequest& request) = 0;
  virtual void OnRestoreResult(bool success) = 0;

 protected:
  // Protected and not virtual, so a listener cannot be deleted through this interface.
  ~IDetailedStoreListenerVL() = default;
};

}  // namespace qf::store
