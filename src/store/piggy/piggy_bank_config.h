#pragma once

#include "foundation/records/record.h"

namespace qf::store {

struct PiggyBankConfig : ZKConfigAsset {
  int levelUnlock = 0;
  bool active = true;
  int goldUnlock = 10;                     // the capacity, and what a purchase grants
  std::string PiggyBankDiscount = "-90%";  // empty hides the badge

  static PiggyBankConfig& Shared();
  std::string ToJson() const override;
};
BOOST_DESCRIBE_STRUCT(PiggyBankConfig, (), (levelUnlock, active, goldUnlock, PiggyBankDiscount))

}  // namespace qf::store
