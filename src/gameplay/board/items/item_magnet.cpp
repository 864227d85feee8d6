/*
 * Switches a magnet's field, lights, tint and particles together, depending on whether its holes
 * are filled. A `HoleMagnet` reports a screw that comes or goes to the `ItemMagnet` above it,
 * which goes off once no hole is empty and on again when a screw leaves. Both ways pass through
 * `SetSystemActice`, which keeps `isOn_` and the visuals in step.
 */
#include "gameplay/board/items/item_magnet.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/point_effector.h"
#include "engine/tween/tween.h"

namespace qf::gameplay {
namespace {

constexpr float kHintLiftOverTurnedPlug = 0.15f;
constexpr float kHintBob = 0.12f;
constexpr float kHintBobTime = 0.5f;

}  // namespace

QF_COMPONENT(HoleMagnet);
QF_COMPONENT(ItemMagnet);

void HoleMagnet::ReactSetScrew(bool hasScrew) {
  auto* magnet = GetNode().GetInParent<ItemMagnet>();
  if (magnet) hasScrew ? magnet->AttachScrew(*this) : magnet->DettachScrew(*this);
}

void ItemMagnet::Configure(const Attributes& attributes) {
  holes_ = GetNode().GetAllInChildren<HoleMagnet>();
  picture_ = Child<SpriteRenderer>("Magnet");
  greenLight_ = Child<SpriteRenderer>("LightGreen");
  redLight_ = Child<SpriteRenderer>("LightRed");
  magnetFX_ = Child<ParticleSystem>("MagnetFX");
  effector_ = Child<PointEffector>("Field");
  plug_ = Child("Plug");
  tutorial_ = Child("Tutorial");
  greenOn_ = ReadSprite(attributes, "greenOn");
  greenOff_ = ReadSprite(attributes, "greenOff");
  redOn_ = ReadSprite(attributes, "redOn");
  redOff_ = ReadSprite(attributes, "redOff");
  attributes.Read("enableColor", enableColor_);
  attributes.Read("disableColor", disableColor_);
}

// `isOn_` starts as false, so this call passes the early return and really applies the switched-on
// look.
void ItemMagnet::Start() { SetSystemActice(true); }

bool ItemMagnet::IsFull() const {
  return std::ranges::all_of(holes_, [](HoleMagnet* hole) { return hole->CurScrew() != nullptr; });
}

void ItemMagnet::SetSystemActice(bool on) {
  if (std::exchange(isOn_, on) == on) return;
  effector_->SetEnabled(on);
  greenLight_->SetSprite(on ? greenOn_ : greenOff_);
  // Red is the reverse of green: while the magnet is on, the red light shows its off sprite.
  redLight_->SetSprite(on ? redOff_ : redOn_);
  picture_->SetColor(on ? enableColor_ : disableColor_);
  on ? magnetFX_->Play() : magnetFX_->Stop();
}

void ItemMagnet::AttachScrew(const HoleMagnet& hole) {
  // `IsFull` reads the holes' current screws, so the reporting hole must already hold its own.
  // With two holes, the first screw changes nothing and the second switches the magnet off.
  if (!hole.GetNode().IsInside(GetNode()) || !IsFull()) return;
  SetSystemActice(false);
  tween::Kill(tutorial_);
  tutorial_->SetActive(false);
}

void ItemMagnet::DettachScrew(const HoleMagnet& hole) {
  if (hole.GetNode().IsInside(GetNode())) SetSystemActice(true);
}

void ItemMagnet::ActiveTutorial() {
  // Taken from the plug and not from the arrow, so a repeated call does not drift. Over a turned
  // plug at height 1, the arrow bobs between 1.15 and 1.27.
  const Vec2 rest = plug_->LocalPosition() + Vec2{0, plug_->LocalRotation() != 0 ? kHintLiftOverTurnedPlug : 0};
  tween::Kill(tutorial_);
  tutorial_->SetActive(true);
  tutorial_->SetLocalPosition(rest);
  tween::LocalMoveY(tutorial_, rest.y + kHintBob, kHintBobTime)
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace qf::gameplay
