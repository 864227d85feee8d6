#pragma once

#include <vector>

#include "foundation/records/item.h"
#include "foundation/records/record.h"

namespace qf::events {

struct TournamentReward {
  std::vector<Item> rewards;
};
BOOST_DESCRIBE_STRUCT(TournamentReward, (), (rewards))

// The prizes of a finished week, first place first. Remote configuration may replace them.
struct TournamentRewardData {
  std::vector<TournamentReward> data;

  static TournamentRewardData& Shared();
  // Null for a place, counted from 0, that the table lacks.
  const TournamentReward* Find(int place) const {
    return place >= 0 && place < std::ssize(data) ? &data[place] : nullptr;
  }
};
BOOST_DESCRIBE_STRUCT(TournamentRewardData, (), (data))

}  // namespace qf::events
