#pragma once

namespace qf::gameplay {

// The timer of one step. It counts only once it has been started and while play is not paused, in whichever order
// those two come.
class StepClock {
 public:
  // Sets the time for a new run, without starting or stopping the clock.
  void Wind(float seconds) { total_ = remaining_ = seconds; }
  void Start() { started_ = true; }
  // For good: a resume does not start it again.
  void Stop() { started_ = false; }
  void SetPaused(bool paused) { paused_ = paused; }
  void SetRemaining(float seconds) { remaining_ = seconds; }

  // True when the time is up.
  bool Advance(float seconds) {
    remaining_ = remaining_ > seconds ? remaining_ - seconds : 0;
    return remaining_ <= 0;
  }

  bool IsCounting() const { return started_ && !paused_; }
  bool IsPaused() const { return paused_; }
  float Remaining() const { return remaining_; }
  float Elapsed() const { return total_ - remaining_; }

 private:
  float total_ = 0;
  float remaining_ = -1;
  bool started_ = false;
  bool paused_ = false;
};

}  // namespace qf::gameplay
