/*
 * Changes the inventory rows and counters inside UserData::Shared(); the state lives there, not in
 * this component. Grants pass through Claim and spends through UseItem: both alter the row,
 * announce it on the bus and report it when an InventoryReporter is found. Saving is itself a
 * broadcast, so a caller can make several changes with isSaveData off and save once at the end.
 */
#include "foundation/inventory/user_data_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/data_type.h"
#include "foundation/records/enum_names.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "foundation/time/time_text.h"

namespace qf::inline foundation {
namespace {

// A balance at the limit stays there; it must not wrap into a debt.
void AddTo(Item& entry, std::int64_t change) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits: 2147483000 + 1000 reaches 2147484000 and is then cut to
  // 2147483647.
  entry.Amount = static_cast<int>(std::clamp<std::int64_t>(entry.Amount + change, Limits::min(), Limits::max()));
}

}  // namespace

QF_COMPONENT(UserDataManager);

std::vector<Item>& UserDataManager::Items() { return UserData::Shared().Items; }

Item& UserDataManager::GetItem(ItemType type) {
  Item* entry = FindRow(Items(), &Item::Type, type);
  return entry ? *entry : Items().emplace_back(Item{type, 0});
}

// Replaces the amount outright. Listeners receive only the kind and have to read the new amount
// themselves.
void UserDataManager::SetItem(ItemType type, int amount) {
  GetItem(type).Amount = amount;
  Broadcast<ListenType::UpdateItemData>(type);
}

void UserDataManager::Claim(ItemType type, int amount, const ResourceData& source, bool isSaveData) {
  // Only a damaged or hostile configuration offers a negative reward; granting it would take from the player.
  if (amount < 0) {
    log::Error("A reward of {} {} is refused: a reward cannot take anything away", amount, EnumName(type));
    return;
  }
  // This runs for each kind, so even a cosmetic claim leaves a row, with amount 0 if it is new.
  // The reference is not used after a broadcast, because a listener that adds a kind could move
  // the rows.
  Item& entry = GetItem(type);
  switch (type) {
    case ItemType::InfiniteLives:
      // The row is only a marker, while the duration travels in the event: a claim of 1800 stores
      // 1 and broadcasts 1800 seconds.
      entry.Amount = 1;
      Broadcast<ListenType::BuyInfiniteLives>(amount);
      break;
    case ItemType::Avatar: Broadcast<ListenType::ClaimAvatar>(amount); break;
    case ItemType::Frame: Broadcast<ListenType::ClaimFrame>(amount); break;
    case ItemType::Theme: Broadcast<ListenType::ClaimTheme>(amount); break;
    case ItemType::Screw: Broadcast<ListenType::ClaimScrew>(amount); break;
    case ItemType::AddTime:
    case ItemType::DestroyIron: Broadcast<ListenType::ClaimWinStreakSkill>({type, amount}); break;
    default: AddTo(entry, amount);
  }
  Broadcast<ListenType::UpdateItemData>(type);
  if (isSaveData) SaveUserData();

  if (auto* reporter = Find<InventoryReporter>()) {
    // The balance is read again here because listeners may have changed it. For kinds handed over
    // by event it is just the row's untouched amount.
    reporter->LogResourceSource({type, GetAmountItem(type)}, amount, source);
    reporter->TrackRewardTool(type, amount, EventSourceType::reward, source);
  }
}

void UserDataManager::Claim(Item item, const ResourceData& source, bool isSaveData) {
  Claim(item.Type, item.Amount, source, isSaveData);
}

void UserDataManager::Claim(std::vector<Item> items, const ResourceData& source, bool isSaveData) {
  // The list is a copy, so listeners that change the inventory cannot disturb this loop, even when
  // the caller passed Items(). Saving is held back to one broadcast for the whole list.
  for (const Item& item : items) Claim(item, source, false);
  if (isSaveData) SaveUserData();
}

void UserDataManager::UseItem(ItemType type, int amount, const ResourceData& source, bool isSaveData) {
  // Only a balance of exactly 0 stops the spend: with 2 left, using 5 goes on to store -3. Call
  // CanUseItem or compare the amounts first.
  if (GetAmountItem(type) == 0) return;
  // Widened before the minus sign, since the negated lowest int does not fit in an int.
  AddTo(GetItem(type), -std::int64_t{amount});
  Broadcast<ListenType::UpdateItemData>(type);
  if (auto* reporter = Find<InventoryReporter>()) {
    reporter->LogResourceSink({type, GetAmountItem(type)}, amount, source);
  }
  if (isSaveData) SaveUserData();
}

bool UserDataManager::IsRemoveAds() const {
  // Looks the row up directly instead of through GetItem, so that asking does not append one.
  const Item* entry = FindRow(UserData::Shared().Items, &Item::Type, ItemType::RemoveAds);
  return entry && entry->Amount > 0;
}

bool UserDataManager::IsRemoveAdsOrVipPass() const {
  const auto* pass = Find<VipPassStatus>();
  return IsRemoveAds() || (pass && pass->IsRemoveAds());
}

Task<bool> UserDataManager::IsRemoveAdsOrVipPassAsync() const {
  if (IsRemoveAds()) co_return true;
  co_await Until([] {
    // The pass is looked up afresh on each check, as it may appear or go away during the wait. A
    // missing pass ends the wait, and then the item alone decides.
    const auto* pass = Find<VipPassStatus>();
    return !pass || pass->IsInitialized();
  });
  // Both sources are asked again, because the item may have been granted in the meantime.
  co_return IsRemoveAdsOrVipPass();
}

int UserDataManager::CurrentLevel() const { return UserData::Shared().CurrentLevel; }
int UserDataManager::CurrentDailyChallengeLevel() const { return UserData::Shared().CurrentDailyChallLevel; }
DailyChallengeData& UserDataManager::DailyChallengeData() { return UserData::Shared().DailyChallengeData; }

bool UserDataManager::IsPurchaseIAP() const { return UserData::Shared().isPurchaseIAP; }
// Like the other setters below, this changes memory only; nothing is announced or saved until
// SaveUserData is called.
void UserDataManager::SetIsPurchaseIAP(bool isPurchaseIAP) { UserData::Shared().isPurchaseIAP = isPurchaseIAP; }

int UserDataManager::InterCount() const { return UserData::Shared().interCount; }
void UserDataManager::SetInterCount(int count) { UserData::Shared().interCount = count; }

int UserDataManager::RewardCount() const { return UserData::Shared().rewardCount; }
void UserDataManager::SetRewardCount(int count) { UserData::Shared().rewardCount = count; }

const std::string& UserDataManager::RemoveAds1HStart() const { return UserData::Shared().removeAds1HStart; }
void UserDataManager::SetRemoveAds1HStart(std::string savedDate) {
  UserData::Shared().removeAds1HStart = std::move(savedDate);
}

DateTime UserDataManager::NextRemoveAds1HPrompt() const {
  return ZKStringToDateTime(UserData::Shared().removeAdsDateNextPrompt);
}
void UserDataManager::SetNextRemoveAds1HPrompt(DateTime date) {
  // Stored as text, so this conversion and the one in the getter must stay a matching pair.
  UserData::Shared().removeAdsDateNextPrompt = ZKDateTimeToString(date);
}

// Sends the record's kind, not its contents; the writing is up to whoever listens.
void UserDataManager::SaveUserData() { Broadcast<ListenType::SaveData>(DataType::UserData); }

}  // namespace qf::inline foundation
