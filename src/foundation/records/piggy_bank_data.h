#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

// The saved gold of the piggy bank.
struct PiggyBankData : ZKDataAsset {
  int CurrentGold = 0;

  static PiggyBankData& Shared();
  void Reset() override { *this = {}; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
BOOST_DESCRIBE_STRUCT(PiggyBankData, (), (CurrentGold))

}  // namespace qf::inline foundation
