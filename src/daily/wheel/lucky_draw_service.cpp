/*
 * Decides when each wheel board is open, where its next spin lands and how its tickets come and
 * go. The base class walks through a scripted result list with a saved counter, and spends a
 * ticket when a spin is completed. The free service earns tickets from wins and the paid one from
 * purchases, both by listening to events. They share one saved record, so changes are followed by
 * a SaveData broadcast.
 */
#include "daily/wheel/lucky_draw_service.h"

#include "daily/config_check.h"
#include "daily/product_price.h"
#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/data_type.h"
#include "foundation/records/resource_paths.h"
#include "services/remote/remote_config.h"
#include "store/purchase/iap_manager.h"
#include "store/shop/shop_config.h"

namespace qf::daily {
namespace {

// Wins up to this level earn nothing, wherever the wheel unlocks.
constexpr int kLastUncountedLevel = 3;

// Never kept: remote configuration may replace it.
const std::string& SpinProductId() { return store::ShopConfig::Shared().luckyDrawPremium; }

}  // namespace

BaseLuckyDrawService::BaseLuckyDrawService(std::string_view designPath, SpinType mainType)
    : design_(LuckyDrawDesign::Shared(designPath)), mainType_(mainType), isDesignComplete_(IsDesignComplete()) {
  if (!isDesignComplete_) log::Error("{} needs eight slots with prizes, and results that name them", designPath);
}

bool BaseLuckyDrawService::IsDesignComplete() const {
  // Only the list behind the board's own button is checked. SpinResult therefore still has to cope
  // with an empty one.
  const std::vector<int>& results = Results(mainType_);
  return design_.Items.size() == LuckyDrawDesign::kNumberOfItems && !results.empty() &&
         std::ranges::all_of(design_.Items,
                             [](const LuckyDrawItem& slot) {
                               return IsGrantable({&slot.Reward, 1});
                             }) &&
         std::ranges::all_of(results, [this](int id) { return GetItem(id) != nullptr; });
}

bool BaseLuckyDrawService::IsUnlocked() const {
  return isDesignComplete_ && config_.levelsPerTicket > 0 &&
         UserDataManager::Instance()->CurrentLevel() >= config_.levelToUnlock;
}

const std::vector<int>& BaseLuckyDrawService::Results(SpinType type) const {
  // The free list serves only free spins on the free board. Everything else takes the rewarded
  // list.
  return type == SpinType::Free && mainType_ == SpinType::Free ? design_.FreeResults : design_.RewardedResults;
}

int BaseLuckyDrawService::SpinResult(SpinType type) {
  const std::vector<int>& results = Results(type);
  if (results.empty()) return 0;
  int index = data_.GetSpinResultCount(type);
  // The counter just grows, and wraps here: with five results, a count of 5 goes back to the
  // first. This also catches a saved count that a shorter list no longer reaches.
  if (index < 0 || index >= std::ssize(results)) {
    index = 0;
    data_.SetSpinResultCount(type, index);
    SaveData();
  }
  return results[index];
}

void BaseLuckyDrawService::OnCompleteSpin(SpinType type) {
  // Both boards write to the same record, so a type of the other board must not be counted here.
  if (!Handles(type)) return;
  data_.AddSpinResultCount(type);
  data_.AddSpinCount(type);
  data_.AddTickets(type, -1);
  SaveData();
}

const ItemSOReference* BaseLuckyDrawService::GetLuckyItemUI(const LuckyDrawItem& item) const {
  return ItemSO::Shared().GetReference(item.Reward.Type);
}

void BaseLuckyDrawService::SaveData() { Broadcast<ListenType::SaveData>(DataType::UserLuckyDraw); }

FreeLuckyDrawService::FreeLuckyDrawService() : BaseLuckyDrawService(CONST::LUCKY_DRAW_FREE_DESIGN, SpinType::Free) {
  Listen<ListenType::WinDefaultMode>(this, &FreeLuckyDrawService::IncrementLevelCompletion);
  Listen<ListenType::GetOneSpinTicket>(this, &FreeLuckyDrawService::AddOneTicket);
  Run(CheckFinalConfig());
}

Task<> FreeLuckyDrawService::CheckFinalConfig() {
  // Judged only when the configuration is final. This merely logs; IsUnlocked tests the setting on
  // each call and keeps the boards locked.
  co_await services::ZKRemoteConfig::WhenFinal();
  if (config_.levelsPerTicket <= 0) log::Error("The lucky draw is off: levelsPerTicket must be 1 or more");
}

// The current level is still the one that was won.
void FreeLuckyDrawService::IncrementLevelCompletion() {
  // A win at level 3 earns nothing and one at level 4 is the first to count.
  if (UserDataManager::Instance()->CurrentLevel() <= kLastUncountedLevel || config_.levelsPerTicket <= 0) return;
  data_.IncrementLevelCompletion(config_.levelsPerTicket);
  SaveData();
}

void FreeLuckyDrawService::AddOneTicket() {
  data_.AddTickets(SpinType::Free, 1);
  SaveData();
}

PremiumLuckyDrawService::PremiumLuckyDrawService()
    : BaseLuckyDrawService(CONST::LUCKY_DRAW_PREMIUM_DESIGN, SpinType::IAP) {
  Listen<ListenType::PurchaseIAPSuccess>(this, &PremiumLuckyDrawService::IncrementIAPSpinCount);
  // Asks for the price early, so that the screen may find it ready.
  Run([this]() -> Task<> {
    co_await services::ZKRemoteConfig::WhenFinal();
    co_await GetPrice();
  });
}

Task<std::string> PremiumLuckyDrawService::GetPrice() {
  // An empty answer is not taken as known, so the next call asks the store again.
  if (price_.empty()) price_ = co_await LookUpPrice(SpinProductId());
  co_return price_;
}

void PremiumLuckyDrawService::PurchaseSpin() {
  // This only starts the purchase. The ticket comes through IncrementIAPSpinCount when it
  // succeeds.
  store::IAPManager::Instance()->OnPurchaseClicked(
      {SpinProductId(), services::EventSourceIAP::lucky_draw, kLuckyDrawScreenName});
}

void PremiumLuckyDrawService::IncrementIAPSpinCount(const std::string& productId) {
  // The event reports every product bought, not just spins.
  if (productId != SpinProductId()) return;
  data_.AddTickets(SpinType::IAP, 1);
  // Raised after the ticket is added, because the screen answers by checking CanSpin.
  OnPurchasedSpin();
  SaveData();
}

}  // namespace qf::daily
