#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

// The chests follow from the current level alone, so their saved record has no fields.
struct ProgressionChestData : ZKDataAsset {
  static ProgressionChestData& Shared();
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
BOOST_DESCRIBE_STRUCT(ProgressionChestData, (), ())

}  // namespace qf::inline foundation
