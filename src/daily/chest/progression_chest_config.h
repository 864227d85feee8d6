#pragma once

#include "foundation/records/item.h"

namespace qf::daily {

struct ProgressionChestConfig : ZKConfigAsset {
  bool isEnabled = false;  // not read
  int levelsToUnlock = 0;
  std::vector<Item> levelChestRewards;  // of every chest
  // Won levels from one chest to the next. The last entry repeats; one of 0 or less is never reached.
  std::vector<int> milestones;

  static ProgressionChestConfig& Shared();
  std::string ToJson() const override;
};
BOOST_DESCRIBE_STRUCT(ProgressionChestConfig, (), (isEnabled, levelsToUnlock, levelChestRewards, milestones))

}  // namespace qf::daily
