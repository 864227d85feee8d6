#pragma once

#include "foundation/records/record.h"
#include "foundation/time/time_text.h"

namespace qf::inline foundation {

struct DailyChallengeConfig {
  std::string ReleaseDate = "1/1/2024";
  int DailyChallengeLevelRequired = 8;
  std::vector<int> MilestoneTargets = {5, 15, 30};  // won days for each of the three gifts

  // Throws std::invalid_argument when the text is no date.
  DateTime GetReleaseDate() const { return StringToDateTime(ReleaseDate); }
};
BOOST_DESCRIBE_STRUCT(DailyChallengeConfig, (), (ReleaseDate, DailyChallengeLevelRequired, MilestoneTargets))

// The won days of one month, in the order they were won.
struct Month {
  int month = 0;
  std::vector<int> completed;
};
BOOST_DESCRIBE_STRUCT(Month, (), (month, completed))

struct AnualProgress {
  int year = 0;
  std::vector<Month> months;
};
BOOST_DESCRIBE_STRUCT(AnualProgress, (), (year, months))

// The player's progress in the daily challenge.
struct DailyChallengeData {
  std::string LastPlayDateTime;
  int CurrentRewardIndex = 0;
  int NextMilestoneIndex = 0;
  std::vector<AnualProgress> Progress;
};
BOOST_DESCRIBE_STRUCT(DailyChallengeData, (), (LastPlayDateTime, CurrentRewardIndex, NextMilestoneIndex, Progress))

}  // namespace qf::inline foundation
