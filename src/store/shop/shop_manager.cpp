/*
 * Freezes the catalogue, reports purchases to the player and keeps the free packs' daily counters.
 * Start launches a task that waits for the final remote configuration, copies the shared
 * catalogue, indexes its packages by pointer and only then raises the ready flag that WhenReady
 * polls. A purchase event looks its product up in that index and turns the package into popup
 * lines. The free pack methods are static and work on the shared saved record, so they do not
 * depend on the catalogue being ready.
 */
#include "store/shop/shop_manager.h"

#include <algorithm>

#include "foundation/bus/event_bus.h"
#include "foundation/records/data_type.h"
#include "foundation/records/item_so.h"
#include "foundation/records/shop_data.h"
#include "foundation/time/time_text.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"
#include "store/shop/shop_sprites.h"
#include "ui/ui_manager.h"

namespace qf::store {
namespace {

// Avatars, frames and advert removal show an icon without a quantity. Infinite lives are stored in
// minutes and shown in hours, with {:g} dropping needless zeros: 90 gives "1.5h" and 120 gives
// "2h", each after the item's prefix.
std::string LineText(Item item) {
  switch (item.Type) {
    case ItemType::RemoveAds:
    case ItemType::Avatar:
    case ItemType::Frame: return {};
    case ItemType::InfiniteLives:
      return fmt::format("{}{:g}h", ItemSO::Shared().GetPrefix(item.Type),
                         TimeSpan::FromMinutes(item.Amount).TotalHours());
    default: return fmt::format("x{}", item.Amount);
  }
}

RewardLine LineOf(Item item) { return {GetShopSprite(item), LineText(item), item}; }

void ShowSuccess(std::vector<RewardLine> lines) {
  if (!lines.empty()) ui::ShowPopup<BuyOfferSuccessPopup>(BuyOfferSuccessPopupData{std::move(lines)});
}

// An operator who ships a section with nothing in it should hear of it; the shop opens all the same.
void ReportEmptySections(const ShopConfig& config) {
  const std::pair<const char*, bool> sections[] = {
      {"itemsPackages", config.itemsPackages.packages.empty()},
      {"removeAdsPackages", config.removeAdsPackages.packages.empty()},
      {"bundlePackages", config.bundlePackages.packages.empty()},
      {"vipPassPackages", config.vipPassPackages.packages.empty()},
  };
  for (const auto& [name, isEmpty] : sections) {
    if (isEmpty) log::Error("The catalogue's {} is empty", name);
  }
}

}  // namespace

QF_COMPONENT(ShopManager);

void ShopManager::Awake() {
  SingletonBehaviour::Awake();
  Listen<ListenType::PurchaseIAPSuccess>(this, [this](const std::string& id) { OnPurchaseSuccess(id); });
  Listen<ListenType::ExchangeSuccess>(this, [](const ExchangePackage& package) {
    ShowBuyOfferSuccessPopup({package.item, package.itemAmount});
  });
}

void ShopManager::Start() { Run(BuildCatalogue()); }

Task<> ShopManager::WhenReady() {
  // HasInstance comes first, so a caller may wait before the manager exists.
  co_await Until([] { return HasInstance() && Instance()->InitSuccess(); });
}

Task<> ShopManager::BuildCatalogue() {
  co_await services::ZKRemoteConfig::WhenFinal();
  // A private copy, taken after the wait, so later changes to the shared record cannot move the
  // packages that packages_ points to.
  catalogue_ = ShopConfig::Shared();
  ReportEmptySections(catalogue_);

  // Takes the address of each element, so the argument must be a list inside catalogue_ and not a
  // temporary.
  const auto add = [this](const auto& packages) {
    for (const ShopPackage& package : packages) packages_.push_back(&package);
  };
  // The silver and gold lists are temporary, but the pointers in them lead into catalogue_. A pack
  // holding both currencies is entered twice, which does no harm to a search by id.
  std::ranges::copy(catalogue_.SilverPackages(), std::back_inserter(packages_));
  std::ranges::copy(catalogue_.GoldPackages(), std::back_inserter(packages_));
  add(catalogue_.removeAdsPackages.packages);
  add(catalogue_.bundlePackages.packages);
  add(catalogue_.vipPassPackages.packages);
  add(catalogue_.holidayOfferConfig.packages);
  packages_.push_back(&catalogue_.outOfMovesPackage);
  add(catalogue_.saleOffersConfig.packages);
  // Raised last, because waiting code resumes on it and expects packages_ to be complete. From
  // here Config() returns the copy instead of the shared record.
  initSuccess_ = true;
}

const ShopPackage* ShopManager::FindPackage(const std::string& productId) const {
  const auto found = std::ranges::find(packages_, productId, &ShopPackage::productId);
  return found == packages_.end() ? nullptr : *found;
}

bool ShopManager::IsOwnProductID(const ShopPackage& package) {
  return ShopData::Shared().IsContainProductID(package.productId);
}

std::vector<RewardLine> ShopManager::RewardLinesOf(const ShopPackage& package) {
  // The ticket icon is a field of ItemPackage alone, so other packages keep the general sprite for
  // their gold and silver.
  const auto* ticketPack = dynamic_cast<const ItemPackage*>(&package);
  std::vector<RewardLine> lines;
  for (const Item& item : package.GetItems()) {
    if (item.Amount < 0) continue;  // Not granted either, see GrantableItems.
    RewardLine& line = lines.emplace_back(LineOf(item));
    if (ticketPack && (item.Type == ItemType::Gold || item.Type == ItemType::Silver)) {
      line.icon = GetTicketPackSprite(item.Type, ticketPack->shopItemIcon);
    }
  }

  const auto* holiday = dynamic_cast<const HolidayOfferPackage*>(&package);
  if (const HolidayAvatarReward* reward = holiday ? holiday->GetAvatarReward() : nullptr) {
    lines.push_back(LineOf({ItemType::Avatar, reward->avatar}));
    lines.push_back(LineOf({ItemType::Frame, reward->frame}));
  }
  return lines;
}

// A product outside packages_ gets no popup from here.
void ShopManager::OnPurchaseSuccess(const std::string& productId) const {
  if (const ShopPackage* package = FindPackage(productId)) ShowSuccess(RewardLinesOf(*package));
}

void ShopManager::ShowBuyOfferSuccessPopup(Item item) { ShowSuccess({LineOf(item)}); }

// Returns a reference into the saved record: the claim and the reset write through it, then call
// SaveUserShopData.
ShopWatchAdsPackageDataItem& ShopManager::GetShopWatchAdsPackageDataItem(int order) {
  return ShopData::Shared().WatchAdsPackageData.GetData(order);
}

bool ShopManager::CheckCanWatchAds(const WatchAdsPackage& package) {
  // Strictly below the limit: MaxPerDay 3 allows claims at counts 0, 1 and 2, and MaxPerDay 0
  // allows none.
  return GetShopWatchAdsPackageDataItem(package.Order).Count < package.MaxPerDay;
}

bool ShopManager::CheckResetWatchAdsPackage(const WatchAdsPackage& package) {
  const DateTime lastWatch = ZKStringToDateTime(GetShopWatchAdsPackageDataItem(package.Order).StartCountTime);
  // Compares calendar dates, not 24 hours: a pack watched at 23:50 is due for a reset at 00:05. If
  // the clock is set back to an earlier day, the answer is false.
  return DateTime::Now().Date() > lastWatch.Date();
}

void ShopManager::ResetWatchAdsPackage(const WatchAdsPackage& package) {
  GetShopWatchAdsPackageDataItem(package.Order) = {.Order = package.Order};
  SaveUserShopData();
}

DateTime ShopManager::GetNextWatchAdsTime(const WatchAdsPackage& package) {
  const DateTime lastWatch = ZKStringToDateTime(GetShopWatchAdsPackageDataItem(package.Order).StartCountTime);
  // Counted from the last claim: one at 14:00 with RefreshMinutes 30 gives 14:30.
  return lastWatch.AddMinutes(package.RefreshMinutes);
}

// Does not check the daily limit or the wait, which is left to the caller. The time and count are
// both set before the save, so that they are stored together.
void ShopManager::HandleClaimWatchAds(const WatchAdsPackage& package) {
  UserDataManager::Instance()->Claim(package.Items, {EventSource::shop, EventSourceType::rewarded_ad});
  ShopWatchAdsPackageDataItem& counter = GetShopWatchAdsPackageDataItem(package.Order);
  counter.StartCountTime = ZKDateTimeToString(DateTime::Now());
  ++counter.Count;
  SaveUserShopData();
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("ShopScrollScreen", services::FeatureName::shop_free,
                                                                  package.Items);
}

// Only announces that the shop data should be saved; the writing is up to whoever listens.
void ShopManager::SaveUserShopData() { Broadcast<ListenType::SaveData>(DataType::UserShop); }

}  // namespace qf::store
