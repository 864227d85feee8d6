#include "gameplay/board/screw_hand.h"

#include "gameplay/board/hole.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/screw_look.h"

namespace qf::gameplay {

HoleTap ScrewHand::Tap(Hole& hole) {
  if (Screw* screw = hole.CurScrew()) {
    TapScrew(*screw);
    return HoleTap::ScrewTapped;
  }
  if (hole.IsAds()) return HoleTap::AdvertHole;
  if (!focusScrew_ || !hole.CanInteract()) return HoleTap::Ignored;
  // Let go first: the move may set off a bomb, and the lost step then empties this hand.
  std::exchange(focusScrew_, nullptr)->ScrewDown(hole);
  return HoleTap::Placed;
}

void ScrewHand::TapScrew(Screw& screw) {
  const bool wasLifted = focusScrew_ == &screw;
  ReleaseFocusScrew();
  if (wasLifted || screw.IsTravelling()) return;
  if (!screw.CanInteractable()) return screw.Movement().Refuse();
  focusScrew_ = screw;
  screw.ScrewUp();
}

void ScrewHand::ReleaseFocusScrew() {
  if (focusScrew_ && focusScrew_->IsPickUp()) focusScrew_->SetMove(false);
  focusScrew_ = nullptr;
}

}  // namespace qf::gameplay
