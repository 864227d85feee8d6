#pragma once

namespace qf::gameplay {

class Level;

/// What a board needs of whoever runs it: the game manager, or a sandbox.
class BoardHost {
 public:
  /// The step's timer is running.
  virtual bool IsCountTime() const = 0;
  /// The last plate has gone.
  virtual void SetWinLevel(Level& level) = 0;
  /// The result of a search for a usable empty hole.
  virtual void SetOutOfMoves(bool isOut) = 0;
  /// That share of the plates has gone, for the first time on this board.
  virtual void ReportProgression(int percent) = 0;

 protected:
  ~BoardHost() = default;
};

}  // namespace qf::gameplay
