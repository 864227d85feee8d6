/*
 * Carries a purchase from the tap to the granted goods. `Start` finds the listener and launches
 * `Connect`, which waits for the shop, hooks up the store's signals and then initializes the store
 * with the product list. A tap parks its request in `currentRequest_`; the store's answer, good or
 * bad, takes it out again by product id, so that the listener learns where the purchase came from.
 * `isInitialized_` holds back purchases and restores until the store has answered.
 */
#include "store/purchase/iap_manager.h"

#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/records/enum_names.h"
#include "foundation/startup/scene_loader.h"
#include "platform/platform.h"
#include "services/analytics/analytics_manager.h"
#include "store/purchase/product_id_config.h"
#include "store/shop/shop_manager.h"

namespace qf::store {
namespace {

using namespace services;

platform::Store& Store() { return platform::Platform::Current().Store(); }

// Nullopt stands for a package type with no counterpart in the store; `ProductDefinitions` then
// logs the entry and leaves it out, and the rest still get registered.
std::optional<platform::ProductType> GetProductType(PackageType type) {
  switch (type) {
    case PackageType::Consumable: return platform::ProductType::Consumable;
    case PackageType::NonConsumable: return platform::ProductType::NonConsumable;
    case PackageType::Subscription: return platform::ProductType::Subscription;
    default: return std::nullopt;
  }
}

std::vector<platform::ProductDefinition> ProductDefinitions() {
  std::vector<platform::ProductDefinition> definitions;
  for (const ProductId& entry : ProductIdConfig::Shared().iaps) {
    // Only entries for iOS alone are dropped; the default, `BothAndroidAndIOS`, goes through.
    if (entry.platform == StorePlatform::IOS) continue;
    if (const auto type = GetProductType(entry.packageType)) {
      definitions.push_back({entry.productId, *type});
    } else {
      log::Error("Product '{}' is not of a type that the store sells", entry.productId);
    }
  }
  return definitions;
}

// The features start listening once the loading screen has gone and the trusted clock runs.
bool AreFeaturesListening() {
  // With no scene loader at all nothing counts as loading, and the clock alone decides.
  const bool loading = SceneLoader::HasInstance() && !SceneLoader::Instance()->IsLoadingDone();
  return !loading && WorldTimeAPI::IsInited();
}

}  // namespace

QF_COMPONENT(IAPManager);

void IAPManager::Start() {
  detailedStoreListener_ = GetNode().Get<IDetailedStoreListenerVL>();
  // Stopping here keeps the null listener out of reach: no store signal gets connected and
  // `isInitialized_` stays false, so purchases and restores return early.
  if (!detailedStoreListener_) return log::Error("IAPManager has no store listener on its node");
  Listen<ListenType::GetAnalyticsInstanceId>(this, &IAPManager::OnGetAnalyticsInstanceId);
  Run(Connect());
}

Task<> IAPManager::Connect() {
  co_await ShopManager::WhenReady();
  // The handlers are connected before `Initialize`, so that an answer or a pending transaction
  // finds a receiver however soon it comes.
  Store().Initialized.Connect(this, &IAPManager::OnInitialized);
  Store().InitializeFailed.Connect(this, &IAPManager::OnInitializeFailed);
  Store().TransactionDelivered.Connect(this, &IAPManager::ProcessPurchase);
  Store().PurchaseFailed.Connect(this, &IAPManager::OnPurchaseFailed);
  Store().Initialize(ProductDefinitions());
}

void IAPManager::OnInitialized() {
  log::Info("In-App Purchasing successfully initialized");
  // The listener gets the products before the flag lets the first purchase through.
  detailedStoreListener_->OnGetProductsMetadata(Store().Products());
  isInitialized_ = true;
  AnalyticsManager::Instance()->LogEvent(EventNames::iap_init_success);
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) {
  log::Error("In-App Purchasing initialize failed: {} ({})", EnumName(reason), message);
  AnalyticsManager::Instance()->LogEvent(EventNames::iap_init_failed, EventParameters::reason,
                                         std::to_string(static_cast<int>(reason)));
}

void IAPManager::OnGetAnalyticsInstanceId(const std::string& id) { Store().SetObfuscatedAccountId(id); }

std::optional<std::string> IAPManager::GetPrice(const std::string& productId) const {
  const platform::Product* product = FindRow(Store().Products(), &platform::Product::id, productId);
  return product ? std::optional(product->localizedPriceString) : std::nullopt;
}

bool IAPManager::IsProductIDValid(const std::string& productId) {
  return FindRow(ProductIdConfig::Shared().iaps, &ProductId::productId, productId) != nullptr;
}

void IAPManager::OnPurchaseClicked(const IAPRequest& request) {
  if (!isInitialized_) return;
  // There is one slot, filled before the store is asked, so that the answer can find it. A later
  // tap replaces the request, and the earlier product's answer then carries a request built from
  // its id alone.
  currentRequest_ = request;
  detailedStoreListener_->OnPurchaseClicked(request);
  Store().InitiatePurchase(request.ProductId);
}

void IAPManager::RestorePurchases() {
  if (!isInitialized_) return;
  log::Info("RestorePurchases started ...");
  Run([this]() -> Task<> {
    const platform::Reply<bool> reply = Store().RestoreTransactions();
    co_await Until([&reply] { return reply.Ready(); });
    // Tells only how the restore as a whole went; a product flagged as restored comes through
    // `ProcessPurchase`.
    detailedStoreListener_->OnRestoreResult(reply.Get());
  });
}

std::optional<IAPRequest> IAPManager::TakeRequest(const std::string& productId) {
  // Another product's answer leaves the slot alone: with "a" parked, a delivery of "b" gets
  // nullopt and "a" still waits for its own.
  if (!currentRequest_ || currentRequest_->ProductId != productId) return std::nullopt;
  return std::exchange(currentRequest_, std::nullopt);
}

void IAPManager::ProcessPurchase(const platform::Transaction& transaction) {
  // A restored product takes no parked request and skips `Deliver`, so it neither waits nor
  // finishes a transaction here.
  if (transaction.restored) return detailedStoreListener_->OnRestoreProductComplete(transaction.product);
  // The request is taken before `Deliver` can wait, so a new tap during that wait keeps its own.
  Run(Deliver(transaction.product, TakeRequest(transaction.product.id)));
}

// Until it is finished the store delivers a transaction again at every start, so a crash cannot lose paid goods. It
// is finished in the frame that grants and saves the goods, so that the finish reaches the disk in their commit: a
// kill then keeps both or neither, and the goods are never granted twice.
Task<> IAPManager::Deliver(platform::Product product, std::optional<IAPRequest> request) {
  // A matching request means a purchase made in this run, which is delivered at once. Without one
  // it may be left from an earlier run and arrive during startup, when a feature that grants its
  // own product would not hear of it yet. The product is held by value, as the wait outlasts the
  // signal's reference.
  if (!request) co_await Until(AreFeaturesListening);
  detailedStoreListener_->OnPurchaseProductComplete(product, request.value_or(IAPRequest(product.id)));
  Store().FinishTransaction(product.transactionId);
  log::Info("Purchase Complete - Product: {}", product.id);
}

void IAPManager::OnPurchaseFailed(const platform::Product& product, const platform::PurchaseFailure& failure) {
  log::Info("Purchase failed - Product: '{}', PurchaseFailureReason: {}", product.id, EnumName(failure.reason));
  // Taking the request also empties the slot, so a failed purchase leaves nothing behind for a
  // later delivery of the same product.
  detailedStoreListener_->OnPurchaseFailed(product, failure, TakeRequest(product.id).value_or(IAPRequest(product.id)));
}

}  // namespace qf::store
