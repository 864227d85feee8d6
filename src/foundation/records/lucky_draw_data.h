#pragma once

#include "foundation/records/record.h"
#include "foundation/time/date_time.h"

namespace qf::inline foundation {

// A kind of spin, and of the ticket that pays for it. Only `IAP` turns the paid board.
enum class SpinType { Free, Ads, IAP };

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

  // With a value that is none of the three types, these answer 0 and change nothing.
  int GetSpinResultCount(SpinType type) const;
  void SetSpinResultCount(SpinType type, int num);
  void AddSpinResultCount(SpinType type);
  void AddSpinCount(SpinType type);
  void SetSpinCount(SpinType type, int num);
  int GetTickets(SpinType type) const;
  // The count stays at 0 or above.
  void AddTickets(SpinType type, int change);

  // Counts a won level. The counter rests at `max` when it has earned a ticket, so that the bar shows full.
  void IncrementLevelCompletion(int max);
  foundation::DateTime GetDateTime() const;

  static LuckyDrawData& Shared();
  void Reset() override { *this = {}; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
BOOST_DESCRIBE_STRUCT(LuckyDrawData, (),
                      (DateTime, FreeSpinCount, RewardedSpinCount, IAPSpinCount, RewardedResultCount, FreeResultCount,
                       IAPResultCount, IAPSpinTicket, AdsSpinTicket, FreeSpinTicket, levelsCompleted))

}  // namespace qf::inline foundation
