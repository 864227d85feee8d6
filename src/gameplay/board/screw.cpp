/*
 * Keeps a screw and its hole in step while a tap, a booster or undo moves it. A move frees the
 * plates at the old hole, claims the new hole at once and only then animates, so the game rules
 * see the final place while the picture still travels. The lifting and lowering are left to
 * ScrewMovement, and travel_ holds the one flight that a new move, a removal or an undo has to
 * stop.
 */
#include "gameplay/board/screw.h"

#include "engine/physics/rigid_body.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/effects/hightlight_stroke.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/screw_look.h"

namespace qf::gameplay {

QF_COMPONENT(Screw);

void Screw::Configure(const Attributes& attributes) {
  body_ = Sibling<RigidBody>();
  stroke_ = Child<HightlightStroke>("Stroke");
  movement_ = Child<ScrewMovement>("Look");
  display_ = Child<ScrewDisplay>("Look");
  attributes.Read("moveDuration", moveDuration_);
}

void Screw::Setup() {
  curHole_ = nullptr;
  isPickUp_ = isRemoveByBooster_ = false;
  movement_->Setup();
  Listen<ListenType::ChangeScrewProfile>(this, &Screw::UpdateScrewImage);
}

void Screw::Release() {
  stroke_->EndHightlight();
  body_->SetSimulated(false);
}

void Screw::SetHole(Hole* hole) { curHole_ = hole; }

bool Screw::CanInteractable() const {
  return curHole_ && !curHole_->HasLock() && !curHole_->IsCollisionWithOverlayIron();
}

void Screw::InitSortingOrder(int order) { display_->InitSortingOrder(order); }

void Screw::UpdateScrewImage(const ScrewSkin& skin) { display_->SetSkin(skin); }

void Screw::SetMove(bool isUp) {
  if (!CanInteractable()) return;
  PlaySound(isUp ? SoundType::ScrewUp : SoundType::ScrewDown);
  isPickUp_ = isUp;
  isUp ? movement_->MoveUp() : movement_->MoveDown();
}

void Screw::ScrewDown(Hole& target) {
  // Its own hole, or one that cannot take it, turns the move into a plain lowering.
  if (curHole_ == &target || !target.CanInteract()) return SetMove(false);

  Broadcast<ListenType::ScrewDown>();
  LeaveHole();
  curHole_ = target;
  target.AssignIrons();
  target.SetCurScrew(this);
  // SetMove checks CanInteractable again on arrival, by then against the target hole.
  travel_ = tween::Move(this, target.Position(), moveDuration_).OnComplete([this] { SetMove(false); });
}

void Screw::LeaveHole() {
  // Stopped even without a hole, since a flight left running would go on moving the screw.
  travel_.Kill();
  if (!curHole_) return;
  curHole_->ReleaseAllIron();
  curHole_->SetCurScrew(nullptr);
  curHole_ = nullptr;
}

void Screw::OnRemove(bool isDropEffect) {
  LeaveHole();
  isRemoveByBooster_ = true;
  isDropEffect ? body_->SetSimulated(true) : Deactivate();
}

void Screw::Deactivate() {
  travel_.Kill();
  body_->SetSimulated(false);
  GetNode().SetPosition(kParkingPlace);
}

std::any Screw::SaveState() const {
  // A quick player makes the next move while this screw still travels; it belongs in its hole all the same.
  return ScrewUndoData{curHole_ ? curHole_->Position() : Position(), GetNode().Rotation(), curHole_};
}

void Screw::Undo(const std::any& state) {
  const auto* saved = std::any_cast<ScrewUndoData>(&state);
  // A screw that a booster took stays gone, whatever the older snapshots hold.
  if (!saved || isRemoveByBooster_) return;
  travel_.Kill();
  GetNode().SetPosition(saved->position);
  GetNode().SetRotation(saved->rotation);
  // Restores only the screw's side of the link; the hole's own record is not touched here.
  curHole_ = saved->curHole;
  isPickUp_ = false;
  movement_->Setup();
}

}  // namespace qf::gameplay
