/*
 * Once remote configuration is final, the bank starts listening for wins and purchases. Wins add
 * gold to the saved record up to the capacity, and a purchase pays out and empties it. Views
 * follow through the signals and ask the bank for its current numbers, so each change to the
 * record comes before its signal.
 */
#include "store/piggy/piggy_bank_manager.h"

#include <algorithm>

#include "foundation/bus/event_bus.h"
#include "foundation/records/data_type.h"
#include "foundation/records/piggy_bank_data.h"
#include "foundation/scope/container.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"
#include "store/piggy/piggy_bank_config.h"
#include "store/purchase/iap_manager.h"
#include "store/shop/shop_manager.h"
#include "ui/ui_manager.h"

namespace qf::store {

class PiggyBankPopup;

namespace {

constexpr char kScreenName[] = "PiggyBankPopup";

const PiggyBankConfig& Config() { return PiggyBankConfig::Shared(); }

void Save() { Broadcast<ListenType::SaveData>(DataType::PiggyBank); }

}  // namespace

PiggyBankManger* PiggyBankManger::Instance() { return Find<PiggyBankManger>(); }

void PiggyBankManger::Start() { Run(Init()); }

Task<> PiggyBankManger::Init() {
  co_await services::ZKRemoteConfig::WhenFinal();
  // This only reports the bad value; IsEventActive is what keeps the bank shut.
  if (Config().goldUnlock <= 0) log::Error("A piggy bank cannot hold {} gold; it stays shut", Config().goldUnlock);
  Listen<ListenType::WinDefaultMode>(this, &PiggyBankManger::OnWin);
  Listen<ListenType::PurchaseIAPSuccess>(this, &PiggyBankManger::OnPurchaseSuccess);
  // Raised before the signal, because listeners ask IsEventActive, which is false until then.
  initSuccess_ = true;
  OnInitSuccess();
}

bool PiggyBankManger::IsEventActive() const {
  return initSuccess_ && Config().active && Config().goldUnlock > 0 &&
         UserDataManager::Instance()->CurrentLevel() >= Config().levelUnlock;
}

Task<bool> PiggyBankManger::IsActiveInProgressionsPopup() const {
  co_await Until([this] { return initSuccess_; });
  // Strictly above the unlock level: with levelUnlock 10 the bank is active at 10, but its card
  // waits until level 11.
  co_return IsEventActive() && UserDataManager::Instance()->CurrentLevel() > Config().levelUnlock;
}

// A negative saved amount reads as zero.
int PiggyBankManger::CurrentGold() const { return std::max(PiggyBankData::Shared().CurrentGold, 0); }

int PiggyBankManger::GoldUnlockConfig() const { return Config().goldUnlock; }

const std::string& PiggyBankManger::DiscountText() const { return Config().PiggyBankDiscount; }

void PiggyBankManger::OnWin() {
  if (!IsEventActive()) return;
  // With a capacity of 10, 9 becomes 10 and 10 stays 10. An amount of 12, left from a larger
  // capacity, drops to 10.
  PiggyBankData::Shared().CurrentGold = CanPurchase() ? GoldUnlockConfig() : CurrentGold() + 1;
  UpdateData();
  Save();
}

void PiggyBankManger::Purchase() const {
  if (!CanPurchase()) return ui::ShowToast("Not enough gold");
  IAPManager::Instance()->OnPurchaseClicked(
      {ShopManager::Instance()->PiggyBankProductID(), EventSource::piggy_bank, kScreenName});
}

// Hears of every product bought, so other ids are ignored. The gold is granted here because the
// bank's product is not a shop package.
void PiggyBankManger::OnPurchaseSuccess(const std::string& productId) {
  if (productId != ShopManager::Instance()->PiggyBankProductID()) return;
  // If the configured capacity is not positive, the buyer gets the gold saved so far.
  const Item gold{ItemType::Gold, GoldUnlockConfig() > 0 ? GoldUnlockConfig() : CurrentGold()};
  UserDataManager::Instance()->Claim(gold, {EventSource::piggy_bank, EventSourceType::purchase});
  ShopManager::ShowBuyOfferSuccessPopup(gold);
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward(kScreenName, services::FeatureName::piggy_bank, gold);

  // Emptied after the payout has been worked out, since that may read the saved gold, and before
  // the signals, so that views draw the emptied bank.
  PiggyBankData::Shared().Reset();
  UpdateData();
  OnPurchaseIAP();
  Save();
}

void PiggyBankManger::ShowPopup() const {
  if (IsEventActive()) ui::ShowPopup<PiggyBankPopup>();
}

}  // namespace qf::store
