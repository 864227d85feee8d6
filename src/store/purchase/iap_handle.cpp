/*
 * A purchase starts with a click, which puts up a spinner and logs the start, and ends in
 * completion or failure, both of which take the spinner down. Completion grants the package, then
 * tells the game, then logs, and saves last. Restoring goes its own way and gives back ownership
 * and the removal of adverts. Products and prices are kept from the store's metadata, while what a
 * product contains is asked of the shop catalogue each time.
 */
#include "store/purchase/iap_handle.h"

#include <algorithm>
#include <cctype>

#include "foundation/bus/event_bus.h"
#include "foundation/records/data_type.h"
#include "foundation/records/shop_data.h"
#include "foundation/save/record_file.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution.h"
#include "store/ads/ads_manager.h"
#include "store/shop/shop_manager.h"
#include "ui/ui_manager.h"

namespace qf::store {
namespace {

using namespace services;
using platform::Product;

// An event name may have 40 characters, and "purchase_start_" takes 15 of them.
constexpr std::size_t kLongestProductName = 25;

ResourceData ShopPurchase() { return {EventSource::shop, EventSourceType::purchase}; }

// A purchase touches both records, the owned products and the player's items, so they are saved
// together.
void SaveUserShopData() {
  Broadcast<ListenType::SaveData>(DataType::UserShop);
  Broadcast<ListenType::SaveData>(DataType::UserData);
}

void Grant(const ShopPackage& package) {
  if (package.type == PackageType::NonConsumable) {
    Broadcast<ListenType::PurchaseNonConsumable>(package.productId);
    ShopData::Shared().AddOwnedProductId(package.productId);
  }
  for (const Item& item : GrantableItems(package.GetItems(), package.productId)) {
    UserDataManager::Instance()->Claim(item, ShopPurchase(), false);
  }
  // Sent after the package's items have been claimed, so listeners run against the updated
  // inventory.
  if (package.ContainsRemoveAds()) Broadcast<ListenType::PurchaseRemoveAds>();
}

EventMap WithPlayContext(EventMap parameters) {
  parameters.Add({{EventParameters::level_id, AnalyticsManager::CurrentLevel()},
                  {EventParameters::play_mode, AnalyticsManager::ModeName()}});
  return parameters;
}

// Logs the event twice with the same parameters, once under the plain name and once with the
// product's name as its ending.
void LogPlainAndByProduct(const std::string& name, const Product& product, const EventMap& parameters) {
  AnalyticsManager::Instance()->LogEvent(name, parameters);
  AnalyticsManager::Instance()->LogEvent(name + "_" + IAPHandle::GetProductName(product), parameters);
}

}  // namespace

QF_COMPONENT(IAPHandle);

Task<> IAPHandle::WhenPriced() {
  // The instance test lets callers wait before the component exists.
  co_await Until([] { return HasInstance() && Instance()->CompleteGetProductMetadata(); });
}

const std::vector<const ShopPackage*>& IAPHandle::GetShopPackages() const {
  return ShopManager::Instance()->Packages();
}

const ShopPackage* IAPHandle::GetShopPackage(const std::string& productId) const {
  return ShopManager::Instance()->FindPackage(productId);
}

// An unknown product gives an empty list, which the logging calls here pass on as it is.
std::vector<Item> IAPHandle::GetItemsReward(const std::string& productId) const {
  const ShopPackage* package = GetShopPackage(productId);
  return package ? package->GetItems() : std::vector<Item>();
}

// The pointer leads into products_, so do not keep it across a new delivery of metadata.
const Product* IAPHandle::GetProduct(const std::string& productId) const {
  return FindRow(products_, &Product::id, productId);
}

// Prefers the localised title: "Gold Pack 1" becomes "gold_pack_1". An empty or overlong title
// falls back on the id.
std::string IAPHandle::GetProductName(const Product& product) {
  std::string title = product.localizedTitle;
  for (char& letter : title) {
    // The cast to unsigned char matters: a title may hold bytes outside ASCII, and tolower is
    // undefined for negative values other than EOF.
    letter = letter == ' ' || letter == '.' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  if (!title.empty() && title.size() <= kLongestProductName) return title;

  const std::size_t lastPoint = product.id.rfind('.');
  if (lastPoint == std::string::npos) return product.id;
  const std::string head = product.id.substr(0, lastPoint);
  const std::string last = product.id.substr(lastPoint + 1);
  // Joins the last two parts of the id: "com.game.shop.gold" gives "shop_gold". If the head has no
  // point, rfind gives npos, adding 1 wraps to 0 and the whole head is used, so "gold.small" gives
  // "gold_small". When the pair is too long, the last part stands alone.
  const std::string lastTwo = head.substr(head.rfind('.') + 1) + "_" + last;
  return lastTwo.size() <= kLongestProductName ? lastTwo : last;
}

void IAPHandle::OnGetProductsMetadata(const std::vector<Product>& products) {
  products_ = products;
  // Cleared first, so that products absent from the new delivery do not keep an old price.
  productsMetadata_.clear();
  for (const Product& product : products_) productsMetadata_[product.id] = product.localizedPriceString;
  OnCompleteGetProductMetadata(productsMetadata_);
  // Raised after the signal, so code waiting in WhenPriced goes on once the connected listeners
  // have had the prices.
  completeGetProductMetadata_ = true;
}

void IAPHandle::OnPurchaseClicked(const IAPRequest& request) {
  ui::BaseUIManager::Instance()->LoadSpinner();
  const Product* known = GetProduct(request.ProductId);
  const Product product = known ? *known : Product{.id = request.ProductId};
  LogPlainAndByProduct(
      EventNames::purchase_start, product,
      WithPlayContext({{EventParameters::product_id, product.id}, {EventParameters::source_name, request.SourceName}}));
  ZKAttribution::TrackEvent(AttributionEventNames::purchase_start);
  // The purchase goes on without an adverts manager.
  if (AdsManager::HasInstance()) AdsManager::Instance()->SkipOpenAdFromBackground();
  AnalyticsManager::Instance()->VL_Track_IAP_Offer(request, product, GetItemsReward(product.id), IAPStatus::iap_start);
}

void IAPHandle::OnPurchaseProductComplete(const Product& product, const IAPRequest& request) {
  // A listener that throws must not keep the goods from being saved, nor leave the spinner up.
  log::Guarded("purchase", [&] {
    // A feature's own product has no package, so nothing is granted here; its feature pays out on
    // the broadcast below, as the piggy bank does.
    if (const ShopPackage* package = GetShopPackage(product.id)) Grant(*package);
    Broadcast<ListenType::PurchaseIAPSuccess>(product.id);
    // Logged after the grant and the broadcast, so a failure while reporting cannot hold back the
    // goods.
    LogEventsOnPurchaseProductComplete(product, request);
  });
  ui::BaseUIManager::Instance()->UnloadSpinner();
  SaveUserShopData();
}

void IAPHandle::LogEventsOnPurchaseProductComplete(const Product& product, const IAPRequest& request) const {
  AnalyticsManager& analytics = *AnalyticsManager::Instance();
  LogPlainAndByProduct(
      EventNames::purchase_success, product,
      WithPlayContext({{EventParameters::product_id, product.id}, {EventParameters::source, request.SourceName}}));
  analytics.Log_iap_sdk(product);
  ZKAttribution::TrackEventRevenue(AttributionEventNames::purchase_success_onetime, product);

  // Marks the player as a buyer on the first purchase and saves that at once; later purchases skip
  // both.
  if (UserDataManager& player = *UserDataManager::Instance(); !player.IsPurchaseIAP()) {
    player.SetIsPurchaseIAP(true);
    player.SaveUserData();
  }

  const std::vector<Item> items = GetItemsReward(product.id);
  analytics.VL_Track_IAP_Offer(request, product, items, IAPStatus::iap_success);
  analytics.VL_Track_Soft_Currency("ShopExchangePackUI", product, items);
  analytics.SetUserProperties();
}

// The store hands back every finished non-consumable at each start, so only a player who no longer holds the removal
// of adverts (one on a new data folder) is given it, and logged as given, again.
void IAPHandle::OnRestoreProductComplete(const Product& product) {
  // Ownership is recorded for each restored product, whether or not it removes adverts.
  ShopData::Shared().AddOwnedProductId(product.id);
  if (const ShopPackage* package = GetShopPackage(product.id);
      package && package->ContainsRemoveAds() && !UserDataManager::Instance()->IsRemoveAds()) {
    // Claims the removal alone: coins or other items in the same package are not handed out again
    // on a restore.
    UserDataManager::Instance()->Claim(ItemType::RemoveAds, 1, ShopPurchase(), false);
    Broadcast<ListenType::PurchaseRemoveAds>();
  }
  // Saved even when nothing was claimed, because the ownership above may be new.
  SaveUserShopData();
}

void IAPHandle::OnPurchaseFailed(const Product& product, const platform::PurchaseFailure& failure,
                                 const IAPRequest& request) {
  // Cancelling is the player's own choice, so it is logged under its own event and brings no
  // reminder about saving.
  const bool cancelled = failure.reason == platform::PurchaseFailureReason::UserCancelled;
  const std::string event = cancelled ? EventNames::purchase_cancel : EventNames::purchase_fail;
  AnalyticsManager& analytics = *AnalyticsManager::Instance();
  analytics.LogEvent(event, WithPlayContext({{EventParameters::product_id, product.id},
                                             {EventParameters::source, request.SourceName},
                                             {EventParameters::failure_description, failure.message}}));
  ZKAttribution::TrackEvent(event);
  Broadcast<ListenType::PurchaseIAPFailed>(product.id);
  ui::BaseUIManager::Instance()->UnloadSpinner();
  // The store takes no payment that it cannot record; while saving fails, that is why, and the player hears it again.
  if (!cancelled) RemindOfFailingSaves();
  analytics.VL_Track_IAP_Offer_Fail(request, product, GetItemsReward(product.id), failure);
}

void IAPHandle::OnRestoreResult(bool success) {
  AnalyticsManager::Instance()->LogEvent(success ? EventNames::restore_success : EventNames::restore_fail);
  // A successful restore shows no message from here; its products come through
  // OnRestoreProductComplete.
  if (!success) ui::ShowToast("Restore purchase failed!");
  ZKAttribution::TrackEvent(success ? AttributionEventNames::restore_success : AttributionEventNames::restore_failed);
}

}  // namespace qf::store
