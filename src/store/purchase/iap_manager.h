#pragma once

#include <optional>

#include "foundation/scope/singleton_behaviour.h"
#include "platform/store.h"
#include "store/purchase/store_listener.h"

namespace qf::store {

// The one way to buy anything. A purchase ends in `PurchaseIAPSuccess` or `PurchaseIAPFailed`. Catalogue packages are
// granted for you; a feature with a product of its own grants and saves it on `PurchaseIAPSuccess`. That may also come
// unasked, for a purchase paid in an earlier run, so listen from the start of the game and not only while selling.
class IAPManager : public SingletonBehaviour<IAPManager> {
 public:
  // Does nothing until the store has answered.
  void OnPurchaseClicked(const services::IAPRequest& request);

  std::optional<std::string> GetPrice(const std::string& productId) const;
  // Whether the id is on the product list, for whichever platform.
  static bool IsProductIDValid(const std::string& productId);

  // For a store that hands back what is owned only when asked.
  void RestorePurchases();

 protected:
  void Start() override;

 private:
  Task<> Connect();
  void OnInitialized();
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message);
  void OnGetAnalyticsInstanceId(const std::string& id);
  void ProcessPurchase(const platform::Transaction& transaction);
  Task<> Deliver(platform::Product product, std::optional<services::IAPRequest> request);
  void OnPurchaseFailed(const platform::Product& product, const platform::PurchaseFailure& failure);
  std::optional<services::IAPRequest> TakeRequest(const std::string& productId);

  IDetailedStoreListenerVL* detailedStoreListener_ = nullptr;  // on the same node
  std::optional<services::IAPRequest> currentRequest_;
  bool isInitialized_ = false;
};

}  // namespace qf::store
