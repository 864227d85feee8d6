/*
 * Pays out what the season pass has earned and switches on its bought half. A claim first sets its
 * flag in the saved pass data, then hands its items to Grant, which gives and reports them, starts
 * a new season once nothing is left to claim, and saves. The claim-out previews and the claim-out
 * itself both walk UnclaimedRanks, so they cover the same ranks. The bonus bank is a further
 * reward, on offer at the last rank until its own flag is set.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "events/pass/master_pass_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "store/purchase/iap_handle.h"
#include "store/purchase/iap_manager.h"
#include "store/shop/shop_config.h"
#include "ui/messages/message_popup.h"
#include "ui/ui_manager.h"

namespace qf::events {

class MasterPassEndedSessionPopup;

namespace {

// The clamp comes before the cast because casting a double that an int can't hold is undefined.
// Sums are made in double for the same reason: 2,000,000,000 plus 1,000,000,000 ends at
// 2,147,483,647 instead of overflowing, and a negative sum ends at 0.
int ToAmount(double value) { return static_cast<int>(std::clamp<double>(value, 0, std::numeric_limits<int>::max())); }

// Keeps one entry for each type: Coin 50 followed by Coin 30 leaves a single Coin 80, in the place
// of the first.
void Merge(std::vector<Item>& items, Item item) {
  if (item.Type == ItemType::None) return;
  const auto same = std::ranges::find(items, item.Type, &Item::Type);
  if (same == items.end()) {
    items.push_back(item);
  } else {
    same->Amount = ToAmount(static_cast<double>(same->Amount) + item.Amount);
  }
}

}  // namespace

// A rank with no entry in RanksStatus counts as unclaimed, so the saved list may be shorter than
// the track.
bool MasterPassManager::IsClaimed(int rank, bool isFree) const {
  const auto& ranks = MasterPassData().RanksStatus;
  return rank >= 0 && rank < std::ssize(ranks) && (isFree ? ranks[rank].IsClaimFree : ranks[rank].IsClaimVip);
}

std::vector<int> MasterPassManager::UnclaimedRanks(bool isFree) const {
  std::vector<int> ranks;
  // MaxRank itself is a rank, hence the <=. The walk ends at the first rank out of reach, so it
  // relies on no later rank being reachable.
  for (int rank = 0; rank <= MaxRank() && IsReachable(rank); ++rank) {
    if (!IsClaimed(rank, isFree)) ranks.push_back(rank);
  }
  return ranks;
}

bool MasterPassManager::IsNotice() const {
  return !GetRanksNotClaim(true).empty() || (IsActivateMaster() && !GetRanksNotClaim(false).empty());
}

// With no entries and no rank in reach both lists would be empty, and the first test keeps that
// from passing for a finished season. Bought rewards count even for a player without the pass, and
// an unclaimed bank counts even when it holds 0.
bool MasterPassManager::IsClaimAllRewardItems() const {
  return !MasterPassData().RanksStatus.empty() && UnclaimedRanks(true).empty() && UnclaimedRanks(false).empty() &&
         !BonusBank();
}

// Tests neither reach nor an earlier claim, so callers choose the rank with care: a second call
// for the same rank would grant its items again. A rank the config doesn't know gives an empty
// list and changes nothing.
std::vector<Item> MasterPassManager::ClaimReward(int rank, bool isFree) {
  const MasterPassRank* rewards = MasterPassConfig().GetMasterPassRank(rank);
  if (!rewards) return {};
  // Grant asks whether everything is claimed, so the flag must be set before it runs or the last
  // claim would not start the new season.
  MasterPassDataItem& status = *MasterPassData().GetRankStatus(rank);
  (isFree ? status.IsClaimFree : status.IsClaimVip) = true;
  // A copy, so that dropping entries leaves the config as it is. One bad entry doesn't cost the
  // player the rest: amounts 50 and -5 grant the 50.
  std::vector<Item> row = isFree ? rewards->FreeReward : rewards->VipReward;
  if (std::erase_if(row, [](Item item) { return item.Amount < 0; }) > 0) {
    log::Error("Rank {} of the pass has a negative reward", rank);
  }
  Grant(row);
  return row;
}

// The claim's flag is set already, so that one save holds both it and the items.
void MasterPassManager::Grant(const std::vector<Item>& items) {
  UserDataManager::Instance()->Claim(items, {EventSource::master_pass, EventSourceType::reward}, false);
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("MasterPassScreen",
                                                                  services::FeatureName::master_pass, items);
  if (IsClaimAllRewardItems()) StartMasterPassEvent();
  SaveUserData();
}

// The claim-out phase

std::vector<Item> MasterPassManager::UnclaimedItems(bool isFree) const {
  std::vector<Item> items;
  for (const int rank : UnclaimedRanks(isFree)) {
    const MasterPassRank& rewards = MasterPassConfig().DefaultRanks[rank];
    Merge(items, isFree ? rewards.GetFreeReward() : rewards.GetVipReward());
  }
  return items;
}

std::vector<Item> MasterPassManager::GetFreeItemsCanClaim() const { return UnclaimedItems(true); }

std::vector<Item> MasterPassManager::GetMasterPassItemsCanClaim() const {
  std::vector<Item> items = UnclaimedItems(false);
  // A bank of a type the ranks also pay joins that entry: 200 coins from ranks and 300 from the
  // bank show as 500.
  if (const auto bank = BonusBank()) Merge(items, *bank);
  return items;
}

void MasterPassManager::ClaimAllRows(bool isFree) {
  // The list is built once, before the first claim, so the flags set along the way don't disturb
  // the loop.
  for (const int rank : UnclaimedRanks(isFree)) ClaimReward(rank, isFree);
  Broadcast<ListenType::UpdateMasterPassUI>();
}

void MasterPassManager::ClaimFreeItemsEndedSession() { ClaimAllRows(true); }

void MasterPassManager::ClaimMasterPassItemsEndedSession() {
  // The bank goes first, so the refresh that ends ClaimAllRows shows it as claimed too.
  ClaimBousBank();
  ClaimAllRows(false);
}

void MasterPassManager::ShowMasterPassEndedEventPopup() const {
  if (IsEndEvent() && !IsClaimAllRewardItems()) ui::ShowPopup<MasterPassEndedSessionPopup>();
}

// The bonus bank

void MasterPassManager::AddWoodBonusBank(int amount) {
  int& collected = MasterPassData().WoodBonusBankCollected;
  collected = ToAmount(static_cast<double>(collected) + amount);
}

// Pays in proportion, rounded down, with no stop at one full bank: for a requirement of 200 and a
// reward of 100, 50 wood gives 25 and 300 wood gives 150. A requirement of 0 or less gives 0
// rather than a division by zero.
int MasterPassManager::GetCurrentCoinsBonusBankReward() const {
  const auto& config = MasterPassConfig();
  if (config.WoodRequireBonusBank <= 0) return 0;
  const float fills =
      static_cast<float>(MasterPassData().WoodBonusBankCollected) / static_cast<float>(config.WoodRequireBonusBank);
  return ToAmount(std::floor(fills * static_cast<float>(config.BonusBankReward.Amount)));
}

std::optional<Item> MasterPassManager::BonusBank() const {
  if (!IsLastRank() || MasterPassData().IsClaimBonusBank) return std::nullopt;
  return Item{MasterPassConfig().BonusBankReward.Type, GetCurrentCoinsBonusBankReward()};
}

bool MasterPassManager::ClaimBousBank() {
  const auto bank = BonusBank();
  if (!bank || !IsActivateMaster()) return false;
  MasterPassData().IsClaimBonusBank = true;
  Grant({*bank});
  return true;
}

// The purchase

std::string MasterPassManager::MasterPassProductID() { return store::ShopConfig::Shared().GetMasterPassProductID(); }

Task<std::optional<std::string>> MasterPassManager::GetMasterPassPrice() {
  co_await store::IAPHandle::WhenPriced();
  const auto& prices = store::IAPHandle::Instance()->ProductsMetadata();
  const auto price = prices.find(MasterPassProductID());
  // A product the store has no price for gives nullopt, and the offer popup then leaves its label
  // alone.
  if (price == prices.end()) co_return std::nullopt;
  co_return price->second;
}

void MasterPassManager::Purchase(const std::string& sourceName, const std::string& screenName) const {
  if (IsActivateMaster()) return;
  store::IAPManager::Instance()->OnPurchaseClicked({MasterPassProductID(), sourceName, screenName});
}

void MasterPassManager::OnPurchaseIAPSuccess(const std::string& productId) {
  if (productId != MasterPassProductID()) return;
  // Set before the broadcasts, because the pass screen redraws its locks and badges from this flag
  // when they arrive.
  MasterPassData().IsActivateMaster = true;
  isBoughtBeforeStartUp_ = !isStartedUp_;
  Broadcast<ListenType::UpdateMasterPassUI>();
  Broadcast<ListenType::BuyMasterPass>();
  SaveUserData();
  ui::ShowPopup<ui::MessagePopup>(ui::MessagePopupData{"You're all set!", "Your purchase was successful!"});
}

}  // namespace qf::events
