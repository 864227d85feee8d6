/*
 * Adds two screws that stay put until something on the board frees them. The ice screw asks its
 * hole about the thaw each time and only displays the progress it is given, while the lock screw
 * keeps its own countdown, fed by the RemoveWoodBar event. Both replace the base CanInteractable,
 * which SetMove consults before any lift.
 */
#include "gameplay/board/special_screws.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/sorting_order.h"

namespace qf::gameplay {
namespace {

constexpr float kCountPunch = 0.25f;
constexpr float kCountPunchTime = 0.3f;

}  // namespace

QF_COMPONENT(IceScrew);
QF_COMPONENT(LockScrew);

void IceScrew::Configure(const Attributes& attributes) {
  Screw::Configure(attributes);
  ice_ = Child<SpriteRenderer>("Ice");
  iceBreak_ = Child<ParticleSystem>("IceBreak");
  twoThirdsLeft_ = ReadSprite(attributes, "crack_2_3");
  oneThirdLeft_ = ReadSprite(attributes, "crack_1_3");
}

// A hole without ice does not hold the screw back; without a hole it cannot be lifted.
bool IceScrew::CanInteractable() const { return CurHole() && (!CurHole()->HasIce() || CurHole()->IsIceRelease()); }

void IceScrew::InitSortingOrder(int order) {
  Screw::InitSortingOrder(order);
  // The ice covers the seated icon (26 over 25) but stays behind the leaning thread and head.
  ice_->SetSortingOrder(order + sorting_order::kScrewIce);
}

void IceScrew::PlayEffect(float fraction, bool isVFX) {
  // Melted ice disappears even when the effects are switched off.
  if (fraction <= 0) ice_->SetActive(false);
  if (!isVFX) return;
  // Two thirds left shows the first crack; exactly 1.0f / 3 is not above the limit and shows the
  // second.
  ice_->SetSprite(fraction > 1.0f / 3 ? twoThirdsLeft_ : oneThirdLeft_);
  iceBreak_->Play();
  PlaySound(SoundType::IceCrack);
}

void LockScrew::Configure(const Attributes& attributes) {
  Screw::Configure(attributes);
  lock_ = Child<SpriteRenderer>("Lock");
  count_ = Child<Text>("Count");
  unlockFX_ = Child<ParticleSystem>("UnlockFX");
}

void LockScrew::Awake() { Listen<ListenType::RemoveWoodBar>(this, &LockScrew::OnRemoveWoodBar); }

void LockScrew::Init(const Hole& hole) {
  // At least one plate is needed: a count of 0 would already stand at -1 after the first event.
  platesToGo_ = std::max(1, hole.LockNumber());
  count_->SetText(std::to_string(platesToGo_));
}

void LockScrew::InitSortingOrder(int order) {
  Screw::InitSortingOrder(order);
  lock_->SetSortingOrder(order + sorting_order::kScrewLock);
  count_->SetSortingOrder(order + sorting_order::kScrewLock);
}

// Any plate's removal counts. Starting from 2, the first event shows 1 and returns, and the second
// reaches 0 and opens the lock.
void LockScrew::OnRemoveWoodBar() {
  count_->SetText(std::to_string(--platesToGo_));
  tween::Complete(lock_->GetNode());
  tween::PunchScale(lock_, kCountPunch, kCountPunchTime);
  if (platesToGo_ > 0) return;
  isOpen_ = true;
  lock_->SetActive(false);
  unlockFX_->Play();
  PlaySound(SoundType::KeyUnlock);
  // Further plates must not push the count below zero or play the unlocking again.
  Unlisten<ListenType::RemoveWoodBar>(this);
}

}  // namespace qf::gameplay
