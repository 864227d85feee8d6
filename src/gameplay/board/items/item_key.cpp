/*
 * Waits for a tagged plate to enter the trigger, flies the trigger node to the target hole and
 * unlocks the hole on arrival. `Configure` connects the touch to `UnlockTargetHole`, whose tween
 * sequence ends in `Arrive`. `Init` has to set the target before the first touch, because both of
 * those methods read it.
 */
#include "gameplay/board/items/item_key.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/effects/board_effects.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/sorting_order.h"

namespace qf::gameplay {
namespace {

constexpr float kFlightTime = 1;
constexpr float kFlightScale = 1.4f;

}  // namespace

QF_COMPONENT(ItemKey);

void ItemKey::Configure(const Attributes&) {
  trigger_ = Child("Trigger");
  Child<SpriteRenderer>("Picture")->SetSortingOrder(sorting_order::kItem);
  Child<Collider>("Trigger")->TriggerEntered.Connect(this, [this](Collider& other) {
    if (other.GetNode().Tag() == kIronTag) UnlockTargetHole();
  });
}

void ItemKey::Init(const KeyModel& model, Hole& target) {
  GetNode().SetPosition(model.transModel.position.XY());
  GetNode().SetScale(model.transModel.localScale.XY());
  GetNode().SetRotation(model.transModel.rotation.z);
  target_ = target;
}

void ItemKey::UnlockTargetHole() {
  // `exchange` returns the old flag, so a second plate or a repeated call stops here.
  if (std::exchange(isHit_, true)) return;
  trigger_->Get<Collider>()->SetEnabled(false);
  // The scale takes half the flight up to 1.4 and half back, so it ends together with the move and
  // the turn.
  flight_ = tween::Sequence(this)
                .Append(tween::Move(trigger_, target_->Position(), kFlightTime).Ease(Ease::OutQuad))
                .Join(tween::Rotate(trigger_, 360, kFlightTime))
                .Join(tween::Scale(trigger_, kFlightScale, kFlightTime / 2).Loops(2, LoopType::Yoyo))
                .OnComplete([this] { Arrive(); });
}

void ItemKey::Arrive() {
  if (BoardEffects* effects = BoardEffects::Current()) effects->PlayKeyEffect(target_->Position());
  target_->Unlock();
  SetActive(false);
}

}  // namespace qf::gameplay
