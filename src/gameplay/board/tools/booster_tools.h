#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/records/booster_records.h"

namespace qf::inline engine {
class ParticleSystem;
}

// The tools are in "Prefabs/Board/BoosterTools". They only act the part: the caller changes the board.
namespace qf::gameplay {

class DummyScrew;

/// A booster's tool. It waits hidden, flies to its target, acts and hides again.
class ModelTarnwick : public Component {
 public:
  virtual BoosterType Type() const = 0;
  float ActionTime() const { return actionTime_; }
  /// For the caller to play at the target after the action. May be none.
  ParticleSystem* Effect() const { return effect_; }

  /// Only the screwdriver uses the callbacks, before and after its action.
  void MoveToTarget(Vec2 target, float actionTime, float moveTime, Action onBefore, Action onDone);
  /// Ends whatever it was doing, without callbacks, and puts it back hidden.
  virtual void DisableModel();

 protected:
  void Configure(const Attributes& attributes) override;
  virtual void Act(float time, Action onBefore, Action onDone) = 0;

  Node& Gfx() const { return *gfx_; }
  /// A sequence that `DisableModel` ends.
  Tween Sequence() { return running_ = tween::Sequence(this); }

 private:
  struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale;

    static Pose Of(const Node& node) { return {node.LocalPosition(), node.LocalRotation(), node.Scale()}; }
    void ApplyTo(Node& node) const;
  };

  Handle<Node> gfx_;
  Handle<ParticleSystem> effect_;
  Pose rest_;
  Pose gfxRest_;
  Tween running_;
  float actionTime_ = 1;
};

/// Spins, rises with a copy of the screw and tosses it away.
class ModelScrewdriver : public ModelTarnwick {
 public:
  BoosterType Type() const override { return BoosterType::RemoveScrew; }
  void DisableModel() override;

 protected:
  void Configure(const Attributes& attributes) override;
  void Act(float time, Action onBefore, Action onDone) override;

 private:
  Handle<Node> spinner_;
  Handle<DummyScrew> carried_;
  float addMoveY_ = 2;
};

/// Winds up, holds and strikes.
class ModelHammer : public ModelTarnwick {
 public:
  BoosterType Type() const override { return BoosterType::RemoveIron; }

 protected:
  void Configure(const Attributes& attributes) override;
  void Act(float time, Action onBefore, Action onDone) override;

 private:
  float chargeRot_ = -70;
  float hitRot_ = 10;
  float chargeScl_ = 1.5f;
  float hitScl_ = 1;
};

/// Takes aim and drills in pulses.
class ModelDrill : public ModelTarnwick {
 public:
  BoosterType Type() const override { return BoosterType::CreateHole; }
  void DisableModel() override;

 protected:
  void Configure(const Attributes& attributes) override;
  void Act(float time, Action onBefore, Action onDone) override;

 private:
  Handle<ParticleSystem> shavings_;
  float readyRot_ = 20;
  float drillScl_ = 2;
  int loopScl_ = 6;
};

}  // namespace qf::gameplay
