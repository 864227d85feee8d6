/*
 * Plays the booster tools as short shows: fly to the target, act, and return hidden to the rest
 * pose recorded at configuration. MoveToTarget runs the flight and then the derived Act, and both
 * store their sequence in running_, so DisableModel can end either stage. The derived classes
 * extend DisableModel where they have more to clean up, such as a carried screw or running
 * particles.
 */
#include "gameplay/board/tools/booster_tools.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "gameplay/board/effects/dummy_screw.h"
#include "platform/platform.h"

namespace qf::gameplay {
namespace {

using platform::HapticPreset;

constexpr float kUnscrewRumble = 0.2f;
constexpr float kThreadY = -0.2f;
constexpr float kThreadTime = 0.3f;

// Shares of the action's time.
constexpr float kHammerHold = 0.3f;
constexpr float kHammerStrike = 0.125f;
constexpr float kDrillReady = 1 / 3.5f;

}  // namespace

QF_COMPONENT(ModelScrewdriver);
QF_COMPONENT(ModelHammer);
QF_COMPONENT(ModelDrill);

void ModelTarnwick::Pose::ApplyTo(Node& node) const {
  node.SetLocalPosition(position);
  node.SetLocalRotation(rotation);
  node.SetScale(scale);
}

void ModelTarnwick::Configure(const Attributes& attributes) {
  gfx_ = Child("GFX");
  // Recorded before anything moves the tool, since DisableModel returns to these poses after each
  // use.
  rest_ = Pose::Of(GetNode());
  gfxRest_ = Pose::Of(*gfx_);
  attributes.Read("actionTime", actionTime_);
  // The effect stands beside the tool, which has flown home by the time it plays.
  if (!attributes.Has("effect")) return;
  const Node* effect = GetNode().Parent()->Find(attributes.String("effect"));
  effect_ = effect ? effect->Get<ParticleSystem>() : nullptr;
  // A tool without the attribute has no effect, which is allowed; a name that leads to no particle
  // system is an error in the template.
  if (!effect_) attributes.Fail("effect must name a particle system beside the tool");
}

void ModelTarnwick::MoveToTarget(Vec2 target, float actionTime, float moveTime, Action onBefore, Action onDone) {
  // Being virtual, this also clears what the derived tool left from an interrupted run, so each
  // flight starts from the rest pose.
  DisableModel();
  gfx_->SetActive(true);
  Sequence().Append(tween::Move(this, target, moveTime)).OnComplete([=, this] { Act(actionTime, onBefore, onDone); });
}

void ModelTarnwick::DisableModel() {
  // Killed before the poses are restored, or the running tween could write over them.
  running_.Kill();
  gfx_->SetActive(false);
  rest_.ApplyTo(GetNode());
  gfxRest_.ApplyTo(*gfx_);
}

void ModelScrewdriver::Configure(const Attributes& attributes) {
  ModelTarnwick::Configure(attributes);
  spinner_ = Child("Spinner");
  attributes.Read("addMoveY", addMoveY_);
}

void ModelScrewdriver::Act(float time, Action onBefore, Action onDone) {
  PlaySound(SoundType::ScrewdriverSound);
  // The copy hangs under the tool and so rises with it. It is made before onBefore, in which the
  // caller may hide the real screw.
  carried_ = Instantiate<DummyScrew>("Prefabs/Board/DummyScrew", GetNode());
  if (onBefore) onBefore();
  if (platform::Platform::Exists()) platform::Platform::Current().Haptics().PlayConstant(kUnscrewRumble, 0, time);
  Sequence()
      .Append(tween::Tilt(spinner_, {0, -360}, time))
      .Join(tween::Rotate(carried_->Head(), 360, time))
      .Join(tween::LocalMoveY(carried_->Thread(), kThreadY, kThreadTime).Ease(Ease::InSine))
      .Join(tween::MoveY(this, Position().y + addMoveY_, time).Ease(Ease::InOutSine))
      .OnComplete([this, onDone] {
        // Emptying carried_ keeps the DisableModel below from destroying the copy, and the new
        // parent lets it go on falling once the tool is back at rest.
        const Handle<DummyScrew> screw = std::exchange(carried_, nullptr);
        screw->GetNode().SetParent(*GetNode().Parent());
        screw->Drop();
        if (onDone) onDone();
        DisableModel();
      });
}

void ModelScrewdriver::DisableModel() {
  ModelTarnwick::DisableModel();
  spinner_->SetTilt({});
  // Only an interrupted action still has a copy here; a finished one has already let go of it.
  if (carried_) std::exchange(carried_, nullptr)->GetNode().Destroy();
}

void ModelHammer::Configure(const Attributes& attributes) {
  ModelTarnwick::Configure(attributes);
  attributes.Read("chargeRot", chargeRot_);
  attributes.Read("hitRot", hitRot_);
  attributes.Read("chargeScl", chargeScl_);
  attributes.Read("hitScl", hitScl_);
}

void ModelHammer::Act(float time, Action, Action) {
  // The charge takes what the other two leave: a time of 1 gives 0.575 charge, 0.3 hold and 0.125
  // strike.
  const float hold = time * kHammerHold, strike = time * kHammerStrike, charge = time - hold - strike;
  Sequence()
      .Append(tween::Rotate(Gfx(), chargeRot_, charge))
      .Join(tween::Scale(Gfx(), chargeScl_, charge))
      .AppendInterval(hold)
      .Append(tween::Rotate(Gfx(), hitRot_, strike).Ease(Ease::InQuad))
      .Join(tween::Scale(Gfx(), hitScl_, strike).Ease(Ease::InQuad))
      .OnComplete([this] {
        DisableModel();
        PlaySound(SoundType::HammerSound);
        PlayHaptic(HapticPreset::HeavyImpact);
      });
}

void ModelDrill::Configure(const Attributes& attributes) {
  ModelTarnwick::Configure(attributes);
  shavings_ = Child<ParticleSystem>("Shavings");
  attributes.Read("readyRot", readyRot_);
  attributes.Read("drillScl", drillScl_);
  attributes.Read("loopScl", loopScl_);
  // Act divides by this number, and it needs at least one pulse.
  if (loopScl_ < 1) attributes.Fail("loopScl must be at least 1");
}

void ModelDrill::Act(float time, Action, Action) {
  // Each pulse is one growing and one shrinking step. With a time of 3.5 and 6 pulses, taking aim
  // lasts 1 and each step 2.5 / 6 / 2, about 0.21, so the total is 3.5 again.
  const float ready = time * kDrillReady, pulse = (time - ready) / loopScl_ / 2;
  const Tween sequence = Sequence().Append(tween::Rotate(this, readyRot_, ready)).AppendCallback([this] {
    PlaySound(SoundType::DrillSound);
    shavings_->Play();
  });
  for (int count = 1; count <= loopScl_; ++count) {
    // Every pulse ends with a soft knock except the last, which is heavy.
    const HapticPreset kick = count == loopScl_ ? HapticPreset::HeavyImpact : HapticPreset::SoftImpact;
    // The scale to shrink back to is read while the sequence is being built, before any pulse has
    // changed it.
    sequence.Append(tween::Scale(this, drillScl_, pulse))
        .Append(tween::Scale(this, GetNode().Scale().x, pulse))
        .AppendCallback([kick] { PlayHaptic(kick); });
  }
  sequence.OnComplete([this] { DisableModel(); });
}

void ModelDrill::DisableModel() {
  ModelTarnwick::DisableModel();
  // Act starts the shavings and nothing else stops them, so this serves both the normal end and an
  // interruption.
  shavings_->Stop();
}

}  // namespace qf::gameplay
