/*
 * Looks up ranks by index, tracks which rewards were claimed and starts a new season.
 */
#include "foundation/records/master_pass_records.h"

namespace qf::inline foundation {

const MasterPassRank* MasterPassConfig::GetMasterPassRank(int rank) const {
  return rank >= 0 && rank < std::ssize(DefaultRanks) ? &DefaultRanks[rank] : nullptr;
}

// The pointer lasts only until the list changes size, since growing may move the items.
MasterPassDataItem* MasterPassData::GetRankStatus(int rank) {
  if (rank < 0) return nullptr;
  if (rank >= std::ssize(RanksStatus)) RanksStatus.resize(static_cast<std::size_t>(rank) + 1);
  return &RanksStatus[rank];
}

std::vector<int> MasterPassData::GetRankNotClaim(bool isFree) const {
  std::vector<int> ranks;
  for (int rank = 0; rank < CurrentRank && rank < std::ssize(RanksStatus); ++rank) {
    if (!(isFree ? RanksStatus[rank].IsClaimFree : RanksStatus[rank].IsClaimVip)) ranks.push_back(rank);
  }
  return ranks;
}

// The new value is built in full before it is assigned, so FirstTimeUser survives while every
// unnamed field returns to its default.
void MasterPassData::StartEvent(std::string expiry) {
  *this = {.FirstTimeUser = FirstTimeUser, .state = MasterPassState::Working, .timeExpired = std::move(expiry)};
}

}  // namespace qf::inline foundation
