/*
 * Runs purchases against a ledger of its own. A purchase goes from InitiatePurchase to the sheet,
 * then through Confirm into the ledger, and is delivered only when Settle finds its commit on
 * disk. The receiver then calls FinishTransaction, which stages the ledger again. Update has to
 * run regularly, since it alone moves commits forward. Finished consumables leave the ledger,
 * while other products stay as proof of ownership.
 */
#include "platform/local/local_store.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "platform/local/json_file.h"
#include "platform/local/random_id.h"

namespace qf::platform {
namespace {

constexpr char kLedgerFile[] = "store.json";
// An object with "symbol", "currency" and "products". The last is keyed by product id, and each
// entry has "title", "cents" and optionally "picture".
constexpr char kListingAsset[] = "Config/StoreListing.json";

}  // namespace

LocalStore::LocalStore(const LocalContext& context) : context_(context) {
  // The finishing commit is not stored, so a loaded purchase waits for none.
  LoadJsonFile(context, kLedgerFile, [this](const Json& json) {
    for (const Json& entry : json) {
      ledger_.push_back({entry.at("transaction"), entry.at("product"), entry.at("account"), entry.at("consumable"),
                         entry.at("finished")});
    }
  });
}

void LocalStore::Initialize(std::vector<ProductDefinition> products) {
  context_.dispatcher.Later([this, products = std::move(products)] { Connect(products); });
}

// The listing is on the device, so being offline stops purchases but not prices.
void LocalStore::Connect(const std::vector<ProductDefinition>& definitions) {
  if (context_.faults.Fails(Service::Store)) {
    return InitializeFailed(InitializationFailureReason::PurchasingUnavailable, "The store does not answer");
  }
  ReadListing(definitions);
  if (products_.empty()) {
    return InitializeFailed(InitializationFailureReason::NoProductsAvailable, "The store sells none of the products");
  }
  // Listeners hear that the store is ready before any purchase arrives. Everything in the ledger
  // is then delivered, finished or not, with the flag passed along. The loop runs over a copy, so
  // a handler that changes the ledger cannot upset it.
  Initialized();
  for (const Purchase& purchase : std::vector(ledger_)) Deliver(purchase);
}

void LocalStore::ReadListing(const std::vector<ProductDefinition>& definitions) {
  products_.clear();
  try {
    const Json listing = Json::parse(Assets::Get().Read(kListingAsset).value_or(""));
    const Json& entries = listing.at("products");
    for (const ProductDefinition& definition : definitions) {
      // A product defined twice is listed once, by its first definition.
      if (Find(definition.id)) continue;
      const auto entry = entries.find(definition.id);
      if (entry == entries.end()) {
        log::Error("{} does not list {}", kListingAsset, definition.id);
        continue;
      }
      const Money price{entry->at("cents")};
      products_.push_back({definition.id, definition.type, entry->at("title"),
                           listing.at("symbol").get<std::string>() + price.ToString(), price, listing.at("currency")});
      pictures_[definition.id] = entry->value("picture", "");
    }
  } catch (const Json::exception& error) {
    // Products read before the error stay on sale. If there are none, Connect reports a failure.
    log::Error("{}: {}", kListingAsset, error.what());
  }
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  context_.dispatcher.Later([this, productId] { OpenSheet(productId); });
}

void LocalStore::OpenSheet(const std::string& productId) {
  using enum PurchaseFailureReason;
  const Product* product = Find(productId);
  // There is no listed product to report, so the failure carries one with nothing but the id.
  if (!product) return Fail({.id = productId}, ProductUnavailable, "The store does not sell this product");
  if (sheet_ || paying_) return Fail(*product, ExistingPurchasePending, "Another purchase is under way");
  if (context_.faults.Unreachable(Service::Store)) {
    return Fail(*product, PurchasingUnavailable, "The store does not answer");
  }
  // For a product that is not consumable, any ledger entry counts as owned, even one that is not
  // finished yet. Consumables can be bought again.
  if (product->type != ProductType::Consumable && std::ranges::count(ledger_, productId, &Purchase::productId) > 0) {
    return Fail(*product, DuplicateTransaction, "This product is already owned");
  }
  // The sheet holds its own copy of the product, and the game stays paused until CloseSheet.
  sheet_ = *product;
  context_.lifecycle.SetPaused(PauseCause::PurchaseSheet, true);
}

void LocalStore::Update() {
  // Settling comes first, so a payment confirmed below is looked at in the next Update at the
  // earliest.
  Settle();
  const ServiceMode mode = context_.faults.Mode(Service::Store);
  // These two modes press the sheet's buttons by themselves. Without a sheet both calls do
  // nothing.
  if (mode == ServiceMode::Buy) Confirm();
  if (mode == ServiceMode::Cancel) Cancel();
}

void LocalStore::Confirm() {
  if (!sheet_) return;
  // Closing first lifts the pause whether the payment succeeds or fails.
  const Product product = CloseSheet();
  if (context_.faults.Unreachable(Service::Store)) {
    return Fail(product, PurchaseFailureReason::PaymentDeclined, "The payment did not go through");
  }

  const Purchase purchase{RandomId(), product.id, accountId_, product.type == ProductType::Consumable};
  // The entry must be in the ledger before StageLedger runs, as that writes out the ledger as it
  // stands.
  ledger_.push_back(purchase);
  // The payment counts once its record is on disk: from then on no crash can lose the goods.
  paying_ = Paying{purchase, product, StageLedger()};
}

// Answers for the ledger's commits once they are on disk.
void LocalStore::Settle() {
  FileCommits& commits = context_.commits;
  bool changed = false;
  if (paying_ && commits.IsDone(paying_->group)) {
    // Emptied before Deliver or Fail calls out, so the settled payment no longer counts as under
    // way.
    const Paying paid = *std::exchange(paying_, std::nullopt);
    if (!commits.HasFailed(paid.group)) {
      Deliver(paid.purchase);
    } else {
      // The goods were never delivered, so the record goes too. The ledger is staged again below,
      // without it.
      std::erase_if(ledger_, [&](const Purchase& entry) { return entry.transactionId == paid.purchase.transactionId; });
      changed = true;
      Fail(paid.product, PurchaseFailureReason::Unknown, "The purchase could not be recorded");
    }
  }
  for (Purchase& purchase : ledger_) {
    if (!purchase.finishing || !commits.IsDone(*purchase.finishing)) continue;
    if (commits.HasFailed(*std::exchange(purchase.finishing, std::nullopt))) {
      // Nor were the goods saved with it. A failed commit's files go to the disk with the next one, so the finish stays
      // with its goods: both land there, or neither does and the purchase is delivered again at the next start.
      log::Error("The purchase of '{}' is not saved yet, and goes to the disk with its goods at the next save",
                 purchase.productId);
      changed = true;
    }
  }
  // A finished consumable stays in memory until its commit has settled, and only then is dropped.
  std::erase_if(ledger_, [](const Purchase& purchase) {
    return purchase.finished && purchase.consumable && !purchase.finishing;
  });
  // What failed may have gone to the disk with a later copy of the ledger.
  if (changed) StageLedger();
}

void LocalStore::Cancel() {
  if (sheet_) Fail(CloseSheet(), PurchaseFailureReason::UserCancelled, "The purchase was cancelled");
}

// Callers check that a sheet is up, because the optional is dereferenced without a test here.
Product LocalStore::CloseSheet() {
  Product product = *std::exchange(sheet_, std::nullopt);
  context_.lifecycle.SetPaused(PauseCause::PurchaseSheet, false);
  return product;
}

// The finish joins the commit of the frame's saves, which hold the goods: a kill keeps both or neither.
void LocalStore::FinishTransaction(const std::string& transactionId) {
  const auto purchase = std::ranges::find(ledger_, transactionId, &Purchase::transactionId);
  // An unknown id or a second finish is ignored and stages nothing.
  if (purchase == ledger_.end() || purchase->finished) return;
  // Set before staging, since StageLedger reads this flag to decide what to write.
  purchase->finished = true;
  purchase->finishing = StageLedger();
}

Reply<bool> LocalStore::RestoreTransactions() {
  Reply<bool> reply;
  context_.dispatcher.Later([this, reply] {
    // An empty product list means that the store has not connected, so the reply is false and
    // nothing is delivered.
    const bool reachable = !products_.empty() && !context_.faults.Unreachable(Service::Store);
    for (const Purchase& purchase : std::vector(ledger_)) {
      // Only owned, finished products are restored. Unfinished purchases are delivered by Connect
      // or Settle instead.
      if (reachable && purchase.finished && !purchase.consumable) Deliver(purchase);
    }
    // Resolved last, so the restored products arrive before the reply.
    reply.Resolve(reachable);
  });
  return reply;
}

void LocalStore::Fail(const Product& product, PurchaseFailureReason reason, std::string message) {
  PurchaseFailed(product, {reason, std::move(message)});
}

// A purchase of a product that is not registered in this run stays in the ledger for a run in which it is.
void LocalStore::Deliver(const Purchase& purchase) {
  const Product* product = Find(purchase.productId);
  if (!product) return;
  Transaction transaction{*product, purchase.finished};
  // Set on the transaction's own copy, so the listed product keeps no transaction id.
  transaction.product.transactionId = purchase.transactionId;
  TransactionDelivered(transaction);
}

// The pointer leads into products_ and holds only until ReadListing rebuilds that list.
const Product* LocalStore::Find(const std::string& productId) const {
  const auto found = std::ranges::find(products_, productId, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

std::string LocalStore::PictureOf(const std::string& productId) const {
  const auto found = pictures_.find(productId);
  return found == pictures_.end() ? std::string() : found->second;
}

std::uint64_t LocalStore::StageLedger() {
  Json json = Json::array();
  for (const Purchase& purchase : ledger_) {
    // A consumable is marked finished on disk by its absence. Of a finished consumable, an
    // unfinished one and a finished permanent product, the last two are written.
    if (purchase.finished && purchase.consumable) continue;
    json.push_back({{"transaction", purchase.transactionId},
                    {"product", purchase.productId},
                    {"account", purchase.accountId},
                    {"consumable", purchase.consumable},
                    {"finished", purchase.finished}});
  }
  FileCommits& commits = context_.commits;
  const std::uint64_t group = commits.OpenGroup();
  // The text is made now, so later changes to the ledger need a StageLedger of their own.
  commits.Stage(kLedgerFile, [text = ToText(json)] { return text; });
  return group;
}

}  // namespace qf::platform
