#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

// The saved state of the purchase-count event. Gifts are named by their milestones.
struct NutFestData : ZKDataAsset {
  int currentProgress = 0;
  std::vector<int> giftsClaimed;
  std::vector<int> giftsCanClaim;
  std::string unlimitAddTimeAndDestroyIronStart;
  bool fistTimeOpen = false;  // the popup has been opened

  static NutFestData& Shared();
  void Reset() override { *this = {}; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
BOOST_DESCRIBE_STRUCT(NutFestData, (),
                      (currentProgress, giftsClaimed, giftsCanClaim, unlimitAddTimeAndDestroyIronStart, fistTimeOpen))

}  // namespace qf::inline foundation
