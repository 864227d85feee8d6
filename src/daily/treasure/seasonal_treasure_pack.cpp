/*
 * Carries out the purchase of free and paid packs and builds the week's ladder from its settings.
 * A free pack completes within `Purchase`; a paid one hands over to the store and completes when
 * the event bus reports its product. Both end in `CompletePurchase`, whose signal tells the
 * listeners what to pay and show.
 */
#include "daily/treasure/seasonal_treasure_pack.h"

#include <set>

#include "daily/config_check.h"
#include "daily/product_price.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "store/purchase/iap_manager.h"

namespace qf::daily {

// The flag is set before the signal, so listeners already see the pack as purchased.
void BaseSeasonalTreasurePack::CompletePurchase() {
  isPurchased_ = true;
  OnPurchased(Order(), Items());
}

Task<std::string> FreeSeasonalTreasurePack::GetPrice() { co_return std::string(); }

// The test keeps a second press from paying the items again.
void FreeSeasonalTreasurePack::Purchase() {
  if (!IsPurchased()) CompletePurchase();
}

PremiumSeasonalTreasurePack::PremiumSeasonalTreasurePack(const PremiumTreasurePackConfig& config)
    : BaseSeasonalTreasurePack(config), productId_(config.productId) {
  Listen<ListenType::PurchaseIAPSuccess>(this, &PremiumSeasonalTreasurePack::NotifyPurchaseDone);
  Listen<ListenType::PurchaseIAPFailed>(this, &PremiumSeasonalTreasurePack::NotifyPurchaseFailed);
}

Task<std::string> PremiumSeasonalTreasurePack::GetPrice() {
  // An empty answer is not kept, so the next call looks the price up again.
  if (price_.empty()) price_ = co_await LookUpPrice(productId_);
  co_return price_;
}

void PremiumSeasonalTreasurePack::Purchase() {
  store::IAPManager::Instance()->OnPurchaseClicked(
      {productId_, services::EventSourceIAP::seasonal_treasure, kSeasonalTreasureScreenName});
}

void PremiumSeasonalTreasurePack::NotifyPurchaseDone(const std::string& productId) {
  // Every paid pack hears of every store purchase, and the product id picks the one concerned.
  if (productId != productId_) return;
  PlaySound(SoundType::BuyIAPOfferSuccess);
  CompletePurchase();
}

void PremiumSeasonalTreasurePack::NotifyPurchaseFailed(const std::string& productId) {
  if (productId == productId_) OnPurchasedFailed();
}

SeasonalTreasurePackCollection CreatePacks(const SeasonalTreasureReward& ladder) {
  SeasonalTreasurePackCollection packs;
  std::set<std::string> products;
  for (const auto& config : ladder.premiumSeasonalTreasurePacks) {
    if (config.productId.empty() || !products.insert(config.productId).second) return {};
    packs.push_back(std::make_unique<PremiumSeasonalTreasurePack>(config));
  }
  for (const auto& config : ladder.freeSasonalTreasurePacks) {
    packs.push_back(std::make_unique<FreeSeasonalTreasurePack>(config));
  }
  std::ranges::sort(packs, {}, &BaseSeasonalTreasurePack::Order);
  // After sorting, the pack at index i must have order i + 1. Orders 1, 2, 2 fail at index 2, and
  // 1, 3 fail at index 1. Lookup by order relies on this.
  for (int i = 0; i < std::ssize(packs); ++i) {
    if (packs[i]->Order() != i + 1 || !IsGrantable(packs[i]->Items())) return {};
  }
  return packs;
}

}  // namespace qf::daily
