#pragma once

#include <string>
#include <vector>

namespace qf::devtools {

// A designer's tally of the coins that each level gives.
struct TWLevelClaimedCoin {
  struct LevelData {
    std::string Range;
    int TotalCoin = 0;

    bool operator==(const LevelData&) const = default;
  };

  void Add(int coin) { Coins.push_back(coin); }
  void CalculateSum();
  // One total for each block of `Distance` levels.
  void CalculateLevelRanges();

  std::vector<int> Coins;
  int Sum = 0;
  std::vector<LevelData> LevelDatas;
  int Distance = 10;
};

}  // namespace qf::devtools
