#pragma once

#include "engine/core/object.h"

namespace qf::gameplay {

class Hole;
class Screw;

enum class HoleTap {
  Ignored,
  /// The hole holds a screw, which was lifted, put back, or could not be lifted.
  ScrewTapped,
  Placed,
  /// Nothing changed; the caller offers to unlock the hole.
  AdvertHole,
};

/// The rule of a plain tap on a hole: lift, put back, swap or place. It remembers the lifted screw.
class ScrewHand {
 public:
  HoleTap Tap(Hole& hole);
  Screw* FocusScrew() const { return focusScrew_; }
  /// Lowers the lifted screw into its own hole.
  void ReleaseFocusScrew();
  /// Forgets the lifted screw without moving it.
  void Reset() { focusScrew_ = nullptr; }

 private:
  void TapScrew(Screw& screw);

  Handle<Screw> focusScrew_;
};

}  // namespace qf::gameplay
