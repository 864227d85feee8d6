/*
 * Keeps a stack of board snapshots and restores the newest; each object packs and reads its own
 * state.
 */
#include "gameplay/board/undo_ctrl.h"

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"

namespace qf::gameplay {

QF_COMPONENT(UndoCtrl);

void UndoCtrl::SaveState(std::span<IUndoable* const> undoables) {
  std::vector<Saved>& snapshot = snapshots_.emplace_back();
  snapshot.reserve(undoables.size());
  for (IUndoable* object : undoables) snapshot.push_back({object, object->SaveState()});
  Broadcast<ListenType::CheckEnableBooster>();
}

void UndoCtrl::Undo() {
  if (!CanUndo()) return;
  // Taken off the stack before anything is restored, so each snapshot serves a single undo.
  const std::vector<Saved> snapshot = std::move(snapshots_.back());
  snapshots_.pop_back();
  for (const Saved& saved : snapshot) saved.object->Undo(saved.state);
}

void UndoCtrl::PrintUndoables() const { log::Error("Undoables count: {}", snapshots_.size()); }

}  // namespace qf::gameplay
