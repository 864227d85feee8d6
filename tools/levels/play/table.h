#pragma once

#include <functional>

namespace qf::gameplay {
class Hole;
class Level;
}  // namespace qf::gameplay

namespace qf::levels {

/// Where a board is played: a sandbox, or the whole game under the script driver.
class Table {
 public:
  virtual gameplay::Level& Board() const = 0;
  virtual bool IsLost() const = 0;
  /// Touches the wall where the hole is.
  virtual void Tap(int hole) = 0;

  gameplay::Hole& HoleAt(int index) const;
  int HoleCount() const;
  bool CanLift(int hole) const;
  bool IsWon() const;
  bool IsOver() const { return IsLost() || IsWon(); }

  /// Game time spent waiting so far.
  float Seconds() const;
  /// All waits end with the game.
  void Wait(float seconds);
  /// False when the time or the game ended first.
  bool WaitUntil(const std::function<bool()>& condition, float maxSeconds);
  void WaitForRest();

 protected:
  ~Table() = default;

  virtual void RunFrame() = 0;
  /// Nothing would happen in any number of frames, so they need not be run.
  virtual bool IsIdle() const { return false; }
  void ResetClock() { frames_ = 0; }

 private:
  int frames_ = 0;
};

}  // namespace qf::levels
