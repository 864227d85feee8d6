#pragma once

#include "foundation/records/record.h"
#include "foundation/time/calendar.h"

namespace qf::inline foundation {

// How far the player has climbed this week's treasure ladder.
struct SeasonalTreasureData : ZKDataAsset {
  Season season = Season::None;
  int weekNumber = 0;
  int packBoughtIndex = 0;  // order of the last pack taken

  static SeasonalTreasureData& Shared();
  void Reset() override { *this = {}; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
BOOST_DESCRIBE_STRUCT(SeasonalTreasureData, (), (season, weekNumber, packBoughtIndex))

}  // namespace qf::inline foundation
