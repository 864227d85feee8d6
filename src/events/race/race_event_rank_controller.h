#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace qf::events {

class RaceEventManager;

// Places, counted from 0.
struct RaceRanks {
  int player = 0;
  std::vector<int> dummies;
};

// Ranks the player among the opponents of one race.
class RaceEventRankController {
 public:
  explicit RaceEventRankController(RaceEventManager& manager) : manager_(manager) {}

  // The first ranking of a finished race freezes the player's place in the saved record. From then on the opponents
  // stand round it in the order in which they would finish.
  RaceRanks GetCurrentRanks();
  std::vector<int> GetDummiesFinishRank();
  // The slowest opponent, who never reaches the target.
  int GetGiveUpDummyIndex();

  // The player wins a tie for first place; further down, a tie can go either way.
  static RaceRanks RankByPoints(int playerPoints, const std::vector<int>& dummyPoints);
  // Shortest first; equal times keep their order.
  static std::vector<int> GetRanks(const std::vector<std::int64_t>& times);

 private:
  struct RaceFinishValue {
    std::vector<int> FinishRanks;
    int GiveUpIndex = 0;
  };

  const RaceFinishValue& GetRankFinishValue();

  RaceEventManager& manager_;
  std::map<int, RaceFinishValue> finishValues_;  // by pace table
};

}  // namespace qf::events
