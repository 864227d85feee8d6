/*
 * Keeps scoring moments sorted by time, so that one second can be looked up by binary search and
 * points counted from the front.
 */
#include "events/race/racer_score_keeper.h"

#include <algorithm>

namespace qf::events {

void RacerScoreKeeper::AddRacerScoreMoment(RacerScoreMoment moment) {
  // Inserting after equal times keeps the order that both lookups depend on.
  listMovement_.insert(std::ranges::upper_bound(listMovement_, moment.ScoreTime, {}, &RacerScoreMoment::ScoreTime),
                       moment);
}

std::vector<RacerScoreMoment> RacerScoreKeeper::GetMovements(DateTime time) const {
  const auto moments = std::ranges::equal_range(listMovement_, time, {}, &RacerScoreMoment::ScoreTime);
  return {moments.begin(), moments.end()};
}

std::vector<int> RacerScoreKeeper::GetPointsAtMoment(int length, DateTime time) const {
  std::vector<int> points(std::max(length, 0));
  for (const RacerScoreMoment& moment : listMovement_) {
    // The list is sorted, so nothing later can count.
    if (moment.ScoreTime > time) break;
    if (moment.IDRace < length) ++points[moment.IDRace];
  }
  return points;
}

}  // namespace qf::events
