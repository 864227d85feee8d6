#pragma once

#include <vector>

#include "foundation/records/item.h"
#include "foundation/records/record.h"

namespace qf::events {

// One opponent's pace: the seconds it needs for each level in turn. The list repeats.
struct Segment {
  std::vector<int> segmentLevelTimes;
};
BOOST_DESCRIBE_STRUCT(Segment, (), (segmentLevelTimes))

// A pace table, with an entry for each opponent.
struct Segments {
  std::vector<Segment> segments;
};
BOOST_DESCRIBE_STRUCT(Segments, (), (segments))

// Successive races take turns with this many pace tables.
inline constexpr int kPaceTableCount = 3;

// TextAsset/LevelRace
struct LevelRace {
  std::vector<Items> rankRewards;  // first place first
  std::vector<Segments> progress;
};
BOOST_DESCRIBE_STRUCT(LevelRace, (), (rankRewards, progress))

// TextAsset/BalloonRise
struct BalloonRise {
  std::vector<Segments> progress;
};
BOOST_DESCRIBE_STRUCT(BalloonRise, (), (progress))

}  // namespace qf::events
