#pragma once

#include "engine/draw/sprite.h"
#include "gameplay/board/screw.h"

namespace qf::inline engine {
class ParticleSystem;
class Text;
}  // namespace qf::inline engine

namespace qf::gameplay {

/// Cannot be lifted until its hole's ice has thawed.
class IceScrew : public Screw {
 public:
  bool CanInteractable() const override;
  void InitSortingOrder(int order) override;
  /// Shows how much of the ice is left, from 1 to 0.
  void PlayEffect(float fraction, bool isVFX);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<SpriteRenderer> ice_;
  Handle<ParticleSystem> iceBreak_;
  Sprite twoThirdsLeft_;
  Sprite oneThirdLeft_;
};

/// Cannot be lifted until a number of plates have lost their last screw.
class LockScrew : public Screw {
 public:
  void Init(const Hole& hole);
  bool CanInteractable() const override { return isOpen_; }
  void InitSortingOrder(int order) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  void OnRemoveWoodBar();

  Handle<SpriteRenderer> lock_;
  Handle<Text> count_;
  Handle<ParticleSystem> unlockFX_;
  int platesToGo_ = 1;
  bool isOpen_ = false;
};

}  // namespace qf::gameplay
