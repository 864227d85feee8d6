#pragma once

#include <any>

namespace qf::gameplay {

/// A board object that undo restores. Each decides what it saves.
class IUndoable {
 public:
  virtual std::any SaveState() const = 0;
  /// Ignores a record of another kind.
  virtual void Undo(const std::any& state) = 0;

 protected:
  ~IUndoable() = default;
};

}  // namespace qf::gameplay
