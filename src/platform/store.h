#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/money.h"
#include "platform/reply.h"

namespace qf::platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string localizedTitle;
  std::string localizedPriceString;
  Money localizedPrice;
  std::string isoCurrencyCode;
  std::string transactionId;  // set in a Transaction only
};

struct Transaction {
  Product product;
  // True for an owned non-consumable or subscription that was finished before: a restore, with nothing to Finish.
  bool restored = false;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
BOOST_DESCRIBE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
BOOST_DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                    UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

struct PurchaseFailure {
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

// In-app purchases. Every signal is raised on the main thread, in a later frame than the call that caused it.
class Store {
 public:
  virtual ~Store() = default;

  // Ends in Initialized or InitializeFailed. Initialized is followed by a TransactionDelivered for everything owned
  // and for every transaction that was paid for but never finished.
  virtual void Initialize(std::vector<ProductDefinition> products) = 0;
  // The registered products that the store sells; empty until Initialized.
  virtual const std::vector<Product>& Products() const = 0;
  virtual void SetObfuscatedAccountId(const std::string& id) = 0;
  // Ends in exactly one TransactionDelivered or PurchaseFailed. For an unknown id the failed product has only its id.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Call in the frame that saves the goods. Until the finish is on disk the transaction is delivered again at every
  // start, so it must reach the disk with the goods: a store that keeps its ledger on the device puts it into that
  // frame's commit of the records, and one that answers to a server tells it once that commit is done.
  virtual void FinishTransaction(const std::string& transactionId) = 0;
  // Delivers everything owned once more, then answers whether that worked.
  virtual Reply<bool> RestoreTransactions() = 0;

  Signal<> Initialized;
  Signal<InitializationFailureReason, const std::string&> InitializeFailed;
  Signal<const Transaction&> TransactionDelivered;
  Signal<const Product&, const PurchaseFailure&> PurchaseFailed;
};

}  // namespace qf::platform
