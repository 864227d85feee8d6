#pragma once

#include <string>
#include <vector>

#include "foundation/inventory/resource_data.h"
#include "foundation/records/item.h"
#include "foundation/scope/singleton_behaviour.h"
#include "foundation/time/date_time.h"

namespace qf::inline foundation {

struct DailyChallengeData;

// Where grants and spends are reported. `balance` is the inventory entry after the change.
class InventoryReporter {
 public:
  virtual void LogResourceSource(const Item& balance, int amount, const ResourceData& source) = 0;
  virtual void LogResourceSink(const Item& balance, int amount, const ResourceData& source) = 0;
  virtual void TrackRewardTool(ItemType type, int amount, const std::string& status, const ResourceData& source) = 0;

 protected:
  ~InventoryReporter() = default;
};

// Whether a running VIP pass removes the adverts.
class VipPassStatus {
 public:
  // The answer below can be trusted.
  virtual bool IsInitialized() const = 0;
  virtual bool IsRemoveAds() const = 0;

 protected:
  ~VipPassStatus() = default;
};

// The inventory and the progress counters of `UserData::Shared()`. Every change of an amount is announced with
// `UpdateItemData`.
class UserDataManager : public SingletonBehaviour<UserDataManager> {
 public:
  std::vector<Item>& Items();
  // Asking about a kind that the inventory lacks appends it, which may move the other entries.
  Item& GetItem(ItemType type);
  int GetAmountItem(ItemType type) { return GetItem(type).Amount; }
  bool CanUseItem(ItemType type) { return GetAmountItem(type) > 0; }
  // Neither saved nor reported.
  void SetItem(ItemType type, int amount);

  // Cosmetic kinds and win-streak skills are not counted here, but handed to their owners over the bus.
  void Claim(ItemType type, int amount, const ResourceData& source, bool isSaveData = true);
  void Claim(Item item, const ResourceData& source, bool isSaveData = true);
  void Claim(std::vector<Item> items, const ResourceData& source, bool isSaveData = true);
  // Does nothing to an empty entry, but has no floor: checking the balance is the caller's job.
  void UseItem(ItemType type, int amount, const ResourceData& source, bool isSaveData = true);

  bool IsRemoveAds() const;
  bool IsRemoveAdsOrVipPass() const;
  // Waits until the VIP pass knows, unless the adverts are removed for good.
  Task<bool> IsRemoveAdsOrVipPassAsync() const;

  int CurrentLevel() const;
  int CurrentDailyChallengeLevel() const;
  bool IsCompleteBaseTutorial() const { return CurrentLevel() > 1; }
  foundation::DailyChallengeData& DailyChallengeData();
  bool IsPurchaseIAP() const;
  void SetIsPurchaseIAP(bool isPurchaseIAP);
  int InterCount() const;
  void SetInterCount(int count);
  int RewardCount() const;
  void SetRewardCount(int count);
  const std::string& RemoveAds1HStart() const;
  void SetRemoveAds1HStart(std::string savedDate);
  DateTime NextRemoveAds1HPrompt() const;
  void SetNextRemoveAds1HPrompt(DateTime date);

  void SaveUserData();
};

}  // namespace qf::inline foundation
