#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

// The saved state of the wheel.
struct LuckyDrawData : ZKDataAsset {
  std::string DateTime;
  int FreeSpinCount = 0;
  int RewardedSpinCount = 0;
  int IAPSpinCount = 0;
  int RewardedResultCount = 0;  // position in the scripted results, like the next two
  int FreeResultCount = 0;
  int IAPResultCount = 0;
  int IAPSpinTicket = 0;
  int AdsSpinTicket = 0;
  int FreeSpinTicket = 0;
  int levelsCompleted = 0;  // toward the next free ticket

  static LuckyDrawData& Shared();
  void Reset() override { *this = {}; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
BOOST_DESCRIBE_STRUCT(LuckyDrawData, (),
                      (DateTime, FreeSpinCount, RewardedSpinCount, IAPSpinCount, RewardedResultCount, FreeResultCount,
                       IAPResultCount, IAPSpinTicket, AdsSpinTicket, FreeSpinTicket, levelsCompleted))

}  // namespace qf::inline foundation
