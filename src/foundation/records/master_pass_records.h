#pragma once

#include "foundation/records/item.h"

namespace qf::inline foundation {

// One rank of the season pass's track.
struct MasterPassRank {
  int WoodRequire = 0;
  std::vector<Item> FreeReward;
  std::vector<Item> VipReward;

  // The item that stands for a row on screen; a claim grants the whole row.
  Item GetFreeReward() const { return FreeReward.empty() ? Item{} : FreeReward.front(); }
  Item GetVipReward() const { return VipReward.empty() ? Item{} : VipReward.front(); }
};
BOOST_DESCRIBE_STRUCT(MasterPassRank, (), (WoodRequire, FreeReward, VipReward))

struct MasterPassConfig {
  bool Active = true;
  int LevelToUnlock = 1;
  int EventExistDays = 14;
  int EndEventMinutes = 30;  // time left to claim once a season is over
  std::vector<MasterPassRank> DefaultRanks;
  int WoodRequireBonusBank = 20000;
  Item BonusBankReward;

  const MasterPassRank* GetMasterPassRank(int rank) const;
};
BOOST_DESCRIBE_STRUCT(MasterPassConfig, (),
                      (Active, LevelToUnlock, EventExistDays, EndEventMinutes, DefaultRanks, WoodRequireBonusBank,
                       BonusBankReward))

enum class MasterPassState { None, Working, Ended };
BOOST_DESCRIBE_ENUM(MasterPassState, None, Working, Ended)

struct MasterPassDataItem {
  bool IsClaimFree = false;
  bool IsClaimVip = false;
};
BOOST_DESCRIBE_STRUCT(MasterPassDataItem, (), (IsClaimFree, IsClaimVip))

// The player's state in the current season.
struct MasterPassData {
  bool IsActivateMaster = false;
  bool FirstTimeUser = true;
  MasterPassState state = MasterPassState::None;
  std::string timeExpired;
  int CurrentRank = 0;
  int WoodCollected = 0;
  std::vector<MasterPassDataItem> RanksStatus;
  bool IsClaimBonusBank = false;
  int WoodBonusBankCollected = 0;

  // Grows the list up to that rank. Null for a negative rank.
  MasterPassDataItem* GetRankStatus(int rank);
  // The completed ranks whose free or bought row is still to be claimed.
  std::vector<int> GetRankNotClaim(bool isFree) const;
  void StartEvent(std::string expiry);
};
BOOST_DESCRIBE_STRUCT(MasterPassData, (),
                      (IsActivateMaster, FirstTimeUser, state, timeExpired, CurrentRank, WoodCollected, RanksStatus,
                       IsClaimBonusBank, WoodBonusBankCollected))

}  // namespace qf::inline foundation
