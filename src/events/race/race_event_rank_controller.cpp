/*
 * Turns points into places while a race runs, and into a fixed order once it is over.
 * GetCurrentRanks takes the points from the manager, whose GetAllPoint in turn asks here for the
 * slowest opponent; that answer rests on finish times alone, so the two do not call each other in
 * a circle.
 */
#include "events/race/race_event_rank_controller.h"

#include <algorithm>
#include <numeric>

#include "events/race/race_event_manager.h"

namespace qf::events {

RaceRanks RaceEventRankController::GetCurrentRanks() {
  RaceData& data = manager_.Data();
  if (data.IsSaveWinRank) {
    RaceRanks ranks{data.WinRank, GetDummiesFinishRank()};
    // Makes room for the player: with the player at 1, opponents at 0, 1, 2, 3 move to 0, 2, 3, 4.
    for (int& rank : ranks.dummies) rank += rank >= data.WinRank;
    return ranks;
  }

  RaceRanks ranks = RankByPoints(data.ElapsedCriterions, manager_.GetAllPoint(manager_.RankingTime()));
  // HasStarted is needed because IsFinishRace is also true before the start.
  if (manager_.HasStarted() && manager_.IsFinishRace()) {
    data.WinRank = ranks.player;
    data.IsSaveWinRank = true;
  }
  return ranks;
}

std::vector<int> RaceEventRankController::GetDummiesFinishRank() {
  std::vector<int> ranks = GetRankFinishValue().FinishRanks;
  const int total = manager_.GetTotalDummy();
  // The cached list may be shorter than the present field: places 1, 0 in a field of four become
  // 1, 0, 2, 3.
  for (int missing = static_cast<int>(ranks.size()); missing < total; ++missing) ranks.push_back(missing);
  ranks.resize(total);
  return ranks;
}

int RaceEventRankController::GetGiveUpDummyIndex() {
  return std::min(GetRankFinishValue().GiveUpIndex, manager_.GetTotalDummy() - 1);
}

RaceRanks RaceEventRankController::RankByPoints(int playerPoints, const std::vector<int>& dummyPoints) {
  struct RacerValue {
    int* rank;
    int points;
  };
  RaceRanks ranks{0, std::vector<int>(dummyPoints.size())};
  std::vector<RacerValue> racers = {{&ranks.player, playerPoints}};
  for (std::size_t i = 0; i < dummyPoints.size(); ++i) racers.push_back({&ranks.dummies[i], dummyPoints[i]});

  // Not a library sort: how ties fall is a rule of the race, and comes from exactly these exchanges.
  for (std::size_t a = 0; a < racers.size(); ++a) {
    for (std::size_t b = a + 1; b < racers.size(); ++b) {
      // Equal points do not swap, so the player, listed first, keeps a tie for the lead. Lower
      // down the list order decides: a player with 2 points against 5 and 2 comes second, but
      // against 2 and 5 comes third, since the swap with the 5 moves the player to the back.
      if (racers[a].points < racers[b].points) std::swap(racers[a], racers[b]);
    }
    *racers[a].rank = static_cast<int>(a);
  }
  return ranks;
}

std::vector<int> RaceEventRankController::GetRanks(const std::vector<std::int64_t>& times) {
  std::vector<int> order(times.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&times](int index) { return times[index]; });
  std::vector<int> ranks(times.size());
  for (std::size_t place = 0; place < order.size(); ++place) ranks[order[place]] = static_cast<int>(place);
  return ranks;
}

const RaceEventRankController::RaceFinishValue& RaceEventRankController::GetRankFinishValue() {
  // Finish times are worked out once per pace table and reused afterwards.
  const auto [entry, isNew] = finishValues_.try_emplace(manager_.Data().Race);
  RaceFinishValue& value = entry->second;
  if (isNew) {
    value.FinishRanks = GetRanks(manager_.GetDummiesFinishTime());
    // The highest place marks the slowest: places 1, 3, 0, 2 give index 1.
    value.GiveUpIndex = static_cast<int>(std::ranges::max_element(value.FinishRanks) - value.FinishRanks.begin());
  }
  return value;
}

}  // namespace qf::events
