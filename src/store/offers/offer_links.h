#pragma once

// What the offer scheduler needs of the features above the store. The composition root joins them.
namespace qf::store {

class DailyRewardStatus {
 public:
  // Today's login reward can be claimed.
  virtual bool IsOverOneDay() const = 0;

 protected:
  ~DailyRewardStatus() = default;
};

// The race that is running: the Screw Race if it is active, or else the Sky Race.
class RaceResults {
 public:
  // It has finished, and its result waits to be seen.
  virtual bool IsEndRaceEvent() const = 0;
  // Opens that result over the home page.
  virtual void ShowRaceResult() = 0;

 protected:
  ~RaceResults() = default;
};

}  // namespace qf::store
