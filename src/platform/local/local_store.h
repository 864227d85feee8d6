#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/local/local_context.h"
#include "platform/store.h"

namespace qf::platform {

// A store that charges nothing. It sells what the asset "Config/StoreListing.json" lists, and keeps what is owned and
// what is paid for but unfinished in the data folder. PurchaseSheet draws its sheet.
class LocalStore final : public Store {
 public:
  explicit LocalStore(const LocalContext& context);

  void Initialize(std::vector<ProductDefinition> products) override;
  const std::vector<Product>& Products() const override { return products_; }
  void SetObfuscatedAccountId(const std::string& id) override { accountId_ = id; }
  void InitiatePurchase(const std::string& productId) override;
  void FinishTransaction(const std::string& transactionId) override;
  Reply<bool> RestoreTransactions() override;

  // The product whose purchase sheet is up.
  const std::optional<Product>& Sheet() const { return sheet_; }
  // The sprite that the listing gives the product, if any.
  std::string PictureOf(const std::string& productId) const;
  // The sheet's two buttons.
  void Confirm();
  void Cancel();

  void Update();

 private:
  struct Purchase {
    std::string transactionId;
    std::string productId;
    std::string accountId;
    bool consumable = true;
    bool finished = false;
    // The commit that carries the finish, until it is on disk.
    std::optional<std::uint64_t> finishing;
  };
  // A payment whose record is on its way to the disk.
  struct Paying {
    Purchase purchase;
    Product product;
    std::uint64_t group = 0;
  };

  void Connect(const std::vector<ProductDefinition>& definitions);
  void ReadListing(const std::vector<ProductDefinition>& definitions);
  void OpenSheet(const std::string& productId);
  Product CloseSheet();
  void Fail(const Product& product, PurchaseFailureReason reason, std::string message);
  void Deliver(const Purchase& purchase);
  void Settle();
  const Product* Find(const std::string& productId) const;
  // Into the records' open commit, so that it reaches the disk with what they save in this frame.
  std::uint64_t StageLedger();

  const LocalContext& context_;
  std::vector<Product> products_;
  std::map<std::string, std::string> pictures_;
  std::vector<Purchase> ledger_;
  std::string accountId_;
  std::optional<Product> sheet_;
  std::optional<Paying> paying_;
};

}  // namespace qf::platform
