/*
 * Totals the entered coins, once for all levels and once for each block of levels. Both results
 * are snapshots and must be calculated again after Coins or Distance changes.
 */
#include "devtools/design/level_claimed_coin.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace qf::devtools {

void TWLevelClaimedCoin::CalculateSum() { Sum = std::accumulate(Coins.begin(), Coins.end(), 0); }

void TWLevelClaimedCoin::CalculateLevelRanges() {
  LevelDatas.clear();
  // A step of 0 would never end the loop below.
  if (Distance <= 0) return;
  for (std::ptrdiff_t first = 0; first < std::ssize(Coins); first += Distance) {
    // The last block may be short: 25 levels with a distance of 10 give 1 - 10, 11 - 20 and 21 -
    // 25.
    const std::ptrdiff_t end = std::min(first + Distance, std::ssize(Coins));
    LevelDatas.push_back(
        {fmt::format("Level {} - {}", first + 1, end), std::accumulate(Coins.begin() + first, Coins.begin() + end, 0)});
  }
}

}  // namespace qf::devtools
