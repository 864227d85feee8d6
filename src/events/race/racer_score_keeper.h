#pragma once

#include <vector>

#include "foundation/time/date_time.h"

namespace qf::events {

struct RacerScoreMoment {
  DateTime ScoreTime;
  int IDRace = 0;  // the opponent's index
};

// When each opponent of one race scores. It follows from the race's start, so it is never saved.
class RacerScoreKeeper {
 public:
  // Moments of the same time keep the order in which they were added.
  void AddRacerScoreMoment(RacerScoreMoment moment);
  std::vector<RacerScoreMoment> GetMovements(DateTime time) const;
  // What each of the first `length` opponents has scored up to and including that time.
  std::vector<int> GetPointsAtMoment(int length, DateTime time) const;

 private:
  std::vector<RacerScoreMoment> listMovement_;
};

}  // namespace qf::events
