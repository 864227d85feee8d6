#pragma once

#include <any>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/board/undoable.h"

namespace qf::gameplay {

/// The snapshots of the current board, one from before each screw move.
class UndoCtrl : public Component {
 public:
  /// The objects must last until `ClearUndoables`.
  void SaveState(std::span<IUndoable* const> undoables);
  /// Restores the latest snapshot, in the order in which it was taken.
  void Undo();
  bool CanUndo() const { return !snapshots_.empty(); }
  void ClearUndoables() { snapshots_.clear(); }
  void PrintUndoables() const;

 private:
  struct Saved {
    IUndoable* object;
    std::any state;
  };

  std::vector<std::vector<Saved>> snapshots_;
};

}  // namespace qf::gameplay
