#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/master_pass_records.h"
#include "foundation/scope/singleton_behaviour.h"

namespace qf::events {

// The wood of a won level, on its way into the track.
struct MasterPassClaimWoodPopupData {
  int woodsAmount = 0;
  Action onAnimComplete;  // banks it
};

struct MasterPassScreenData {
  std::string sourceName;  // the analytics source of a purchase made there
};

// The season pass: a track of ranks that is climbed with the plates of won levels. Each rank has a free row of rewards
// and one for the player who bought the season's pass. A season is followed by a short phase for claiming what is
// left, and then by the next. Seasons and wood are in master_pass_manager.cpp, rewards in master_pass_rewards.cpp.
class MasterPassManager : public SingletonBehaviour<MasterPassManager> {
 public:
  foundation::MasterPassData& MasterPassData() const;
  const foundation::MasterPassConfig& MasterPassConfig() const;

  // Seasons

  bool UnLockFeature() const;
  int LevelUnlock() const { return MasterPassConfig().LevelToUnlock; }
  bool IsEventWorking() const { return MasterPassData().state == MasterPassState::Working; }
  bool IsEndEvent() const { return MasterPassData().state == MasterPassState::Ended; }
  // The player is still to be shown around, and given the first rank.
  bool IsFirstTimeUser() const;
  // What is left of the season, or of its claim-out phase.
  std::string GetTimeCountString() const;
  // Starts a season if one is due. Never inside the call, so that a loop of claims finishes on the old track.
  void StartMasterPassEvent();
  void EndEvent();
  void HandleTimeCount();
  // Gives false, after a toast, while the clock or the configuration is not ready.
  Task<bool> OpenMasterPassScreen(std::string sourceName);

  // The track

  int MaxRank() const { return static_cast<int>(MasterPassConfig().DefaultRanks.size()) - 1; }
  // Always on the track, even when that has become shorter than the saved rank.
  int CurrentRank() const;
  bool IsLastRank() const { return CurrentRank() >= MaxRank(); }
  int WoodRequire() const;
  int WoodCollected() const;
  // Also the price of the rank in coins.
  int GetRemainWood() const { return WoodRequire() - WoodCollected(); }
  bool IsClaimFullWoodAtCurrentRank() const { return GetRemainWood() == 0; }
  bool IsReachable(int rank) const;
  bool CheckCanPassRank() const;
  // Nothing while the pass is locked or has never run.
  std::optional<MasterPassClaimWoodPopupData> GetClaimWoodBarsAnimData();
  void AddWood(int amount);
  // Checking the coins is the caller's job.
  void ClaimRankByFillCoins(bool isFree);

  // Rewards

  bool IsClaimed(int rank, bool isFree) const;
  std::vector<int> GetRanksNotClaim(bool isFree) const { return MasterPassData().GetRankNotClaim(isFree); }
  bool IsNotice() const;
  bool IsClaimAllRewardItems() const;
  // Grants a row and gives it. Whether the player may have it is the caller's business.
  std::vector<Item> ClaimReward(int rank, bool isFree);
  // The first items of the unclaimed rows, summed by type. The bought ones include the bank.
  std::vector<Item> GetFreeItemsCanClaim() const;
  std::vector<Item> GetMasterPassItemsCanClaim() const;
  void ClaimFreeItemsEndedSession();
  void ClaimMasterPassItemsEndedSession();
  void ShowMasterPassEndedEventPopup() const;

  // The bonus bank, which all wood of a season fills

  void AddWoodBonusBank(int amount);
  int GetCurrentCoinsBonusBankReward() const;
  // Nothing below the last rank, or once it is cashed in.
  std::optional<Item> BonusBank() const;
  bool ClaimBousBank();

  // The purchase

  bool IsActivateMaster() const { return MasterPassData().IsActivateMaster; }
  static std::string MasterPassProductID();
  // Waits for the store's prices. Nothing when the pass is not among them.
  static Task<std::optional<std::string>> GetMasterPassPrice();
  void Purchase(const std::string& sourceName, const std::string& screenName) const;

  static void SaveUserData();

 protected:
  void Start() override;
  void Update() override;

 private:
  Task<> StartUp();
  Task<> StartSeasonWhenReady();
  bool IsTrackFinished() const;
  void MendRecord();
  void OnWin();
  void BankLevelWood();
  void AddRankCount();

  std::vector<int> UnclaimedRanks(bool isFree) const;
  std::vector<Item> UnclaimedItems(bool isFree) const;
  void ClaimAllRows(bool isFree);
  void Grant(const std::vector<Item>& items);
  void OnPurchaseIAPSuccess(const std::string& productId);

  int woodCount_ = 0;       // of the level in play
  int woodCountCache_ = 0;  // of a lost attempt, which a continue gives back
  bool isStartedUp_ = false;
  bool isBoughtBeforeStartUp_ = false;
};

}  // namespace qf::events
