/*
 * Counts bombs down and ends them in one of two ways: at 0 they explode, and a timer that a plate
 * touches is disarmed. Both kinds share one counting step; one reaches it through the seconds
 * handed to Run, the other through the ScrewDown event. SetCounting switches the count on and off,
 * but once a bomb is disabled it stays so, and both endings go through that state.
 */
#include "gameplay/board/items/bombs.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/data/level_model.h"
#include "gameplay/board/effects/board_effects.h"
#include "gameplay/board/effects/floating_text.h"
#include "gameplay/board/level_renderer.h"
#include "gameplay/board/pool_ctrl.h"
#include "gameplay/board/sorting_order.h"

namespace qf::gameplay {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr float kPulseScale = 1.25f;
constexpr float kPulseTime = 0.45f;
/// A disarmed bomb hops out of its place, and is gone after this long wherever it is.
constexpr Vec2 kKnockVelocity{2, 6};
constexpr float kKnockSpin = -240;
constexpr float kDisarmedLifeTime = 5;

}  // namespace

QF_COMPONENT(BombTimer);
QF_COMPONENT(BombMovementTracker);

void ItemBomb::Configure(const Attributes& attributes) {
  gfx_ = Child("GFX");
  fuseFX_ = Child<ParticleSystem>("FuseFX");
  boomFX_ = Child<ParticleSystem>("BoomFX");
  valueText_ = Child<Text>("Value");
  // Read before a warning can turn the text red, so this is the colour to go back to.
  defaultTextColor_ = valueText_->GetColor();
  for (Drawable* part : gfx_->GetAllInChildren<Drawable>()) part->SetSortingOrder(sorting_order::kItem);
  attributes.Read("alertValue", alertValue_);
}

void ItemBomb::Init(const BombModel& model) {
  GetNode().SetPosition(model.transModel.position.XY());
  // A model value of 0 or less starts at 0, and such a bomb goes off at its first count.
  valueAlive_ = std::max(0, model.valueAlive);
  valueText_->SetText(std::to_string(valueAlive_));
}

void ItemBomb::SetCounting(bool shouldCount) {
  // The disabled test comes first, so a finished bomb's flag stays false. Repeating the current
  // state returns early too; otherwise it would start the fuse again or lose a timer's part of a
  // second.
  if (isDisabled_ || std::exchange(shouldCount_, shouldCount) == shouldCount) return;
  shouldCount ? fuseFX_->Play() : fuseFX_->Pause();
  if (!shouldCount) OnPause();
}

void ItemBomb::Disable() {
  isDisabled_ = true;
  shouldCount_ = false;
  fuseFX_->StopAndClear();
}

void ItemBomb::DecreaseValue() {
  if (IsCounting()) {
    valueAlive_ = std::max(0, valueAlive_ - 1);
    valueText_->SetText(std::to_string(valueAlive_));
    if (!IsAlive()) GameOver();
  }
  // With an alertValue_ of 10, going from 11 to 10 gives the first warning, and each later count
  // gives another.
  if (valueAlive_ <= alertValue_) HandleDangerousTime();
}

void ItemBomb::HandleDangerousTime() {
  PlaySound(SoundType::BombBeep);
  // Comes before the red is set, because a pulse that completes puts the default colour back.
  warning_.Complete();
  valueText_->SetColor(kRed);
  warning_ = tween::Scale(valueText_, kPulseScale, kPulseTime).Loops(2, LoopType::Yoyo).OnComplete([this] {
    valueText_->SetColor(defaultTextColor_);
  });
}

void ItemBomb::GameOver() {
  if (BoardEffects* effects = BoardEffects::Current()) effects->PlayBombEffect(Position());
  // Disabled before the broadcast, so a listener that sets the counting finds that it has no
  // effect.
  Disable();
  boomFX_->Play();
  gfx_->SetActive(false);
  Broadcast<ListenType::ItemBombExplode>(BombType());
}

void BombTimer::Configure(const Attributes& attributes) {
  ItemBomb::Configure(attributes);
  body_ = Sibling<RigidBody>();
  Sibling<Collider>()->TriggerEntered.Connect(this, &BombTimer::OnTouched);
}

void BombTimer::Run(float seconds) {
  if (!IsCounting()) return;
  second_ += seconds;
  if (second_ < 1 - Delay::kTolerance) return;
  // Takes off one second instead of starting from 0, so the rest is not lost: 0.95 + 0.1 counts
  // once and leaves 0.05. A call makes one count at most; 2.5 seconds leave 1.5, and the next call
  // counts again.
  second_ -= 1;
  DecreaseValue();
}

void BombTimer::GameOver() {
  // The body leaves the simulation before the base class broadcasts the explosion.
  body_->SetSimulated(false);
  ItemBomb::GameOver();
}

void BombTimer::OnTouched(Collider& other) {
  const std::string& tag = other.GetNode().Tag();
  // Tested ahead of the disabled state, so a disarmed bomb that touches the range is switched off
  // before its 5 seconds are up.
  if (tag == kRangeTag) SetActive(false);
  if (tag != kIronTag || IsDisabled()) return;
  PlaySound(SoundType::BombDisarm);
  // Disabled before it flies, so a plate that it meets on the way does not knock it again.
  Disable();
  body_->SetType(BodyType::Dynamic);
  body_->SetVelocity(kKnockVelocity);
  body_->SetAngularVelocity(kKnockSpin);
  After(kDisarmedLifeTime, [this] { SetActive(false); });
}

void BombMovementTracker::Configure(const Attributes& attributes) {
  ItemBomb::Configure(attributes);
  attributes.Read("textSize", textSize_);
  attributes.Read("textStartPos", textStartPos_);
  attributes.Read("textEndPos", textEndPos_);
}

void BombMovementTracker::Awake() { Listen<ListenType::ScrewDown>(this, &BombMovementTracker::OnScrewDown); }

void BombMovementTracker::OnScrewDown() {
  // Tested once, before the count, so the move that sets the bomb off still shows its "-1".
  if (IsDisabled()) return;
  DecreaseValue();
  // The bomb must sit somewhere below a LevelRenderer, whose pool lends the text.
  PoolCtrl& pool = GetNode().GetInParent<LevelRenderer>()->Pool();
  FloatingText& text = pool.GetFloatingTextInstance();
  text.GetNode().SetParent(GetNode());
  text.Setup("-1", kRed, textSize_, textStartPos_, textEndPos_);
  text.Float(pool);
}

}  // namespace qf::gameplay
