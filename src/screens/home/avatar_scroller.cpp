/*
 * Turns calls into animator triggers and announces the take-off on the bus, which the level cells
 * await to time their own change to the landing.
 */
#include "screens/home/avatar_scroller.h"

#include "engine/tween/animator.h"
#include "foundation/bus/event_bus.h"

namespace qf::screens {

QF_COMPONENT(AvatarScroller);

void AvatarScroller::Configure(const Attributes&) { animator_ = Child<Animator>("AvatarAnim"); }

void AvatarScroller::AwaitJump() { animator_->SetTrigger("Await"); }

void AvatarScroller::TriggerAnim() {
  animator_->SetTrigger("Jump");
  OnJumpAnimStart();
}

void AvatarScroller::OnJumpAnimStart() { Broadcast<ListenType::OnAvatarJumpAnimStart>(); }

}  // namespace qf::screens
