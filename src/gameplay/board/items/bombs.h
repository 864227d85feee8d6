#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qf::inline engine {
class Collider;
class ParticleSystem;
class RigidBody;
class Text;
}  // namespace qf::inline engine

namespace qf::gameplay {

struct BombModel;

enum class ItemBombType { Timer, MovementTracker };

/// A number that counts down while the step's clock runs. At 0 it broadcasts `ItemBombExplode`.
class ItemBomb : public Component {
 public:
  virtual ItemBombType BombType() const = 0;
  void Init(const BombModel& model);

  /// Counting follows the step's clock. A bomb that is disarmed or has exploded ignores it.
  void SetCounting(bool shouldCount);
  /// Time that the step's clock has counted, handed on by whatever advances it, so that a pause in the middle of a
  /// frame reaches both or neither. A bomb that is not counting lets it go by.
  virtual void Run(float /*seconds*/) {}

  int Value() const { return valueAlive_; }
  bool IsAlive() const { return valueAlive_ > 0; }
  bool IsCounting() const { return shouldCount_; }
  /// Disarmed or exploded, for good.
  bool IsDisabled() const { return isDisabled_; }

 protected:
  void Configure(const Attributes& attributes) override;
  virtual void GameOver();
  virtual void OnPause() {}

  /// One count, if it is counting, and the warning when the number is low.
  void DecreaseValue();
  void Disable();

 private:
  void HandleDangerousTime();

  Handle<Node> gfx_;
  Handle<ParticleSystem> fuseFX_;
  Handle<ParticleSystem> boomFX_;
  Handle<Text> valueText_;
  Color defaultTextColor_;
  Tween warning_;
  int valueAlive_ = 0;
  int alertValue_ = 10;
  bool shouldCount_ = false;
  bool isDisabled_ = false;
};

/// Counts seconds. A moving plate that touches it knocks it off the board.
class BombTimer : public ItemBomb {
 public:
  ItemBombType BombType() const override { return ItemBombType::Timer; }
  void Run(float seconds) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void GameOver() override;
  // The second under way starts again.
  void OnPause() override { second_ = 0; }

 private:
  void OnTouched(Collider& other);

  Handle<RigidBody> body_;
  double second_ = 0;
};

/// Counts screw moves.
class BombMovementTracker : public ItemBomb {
 public:
  ItemBombType BombType() const override { return ItemBombType::MovementTracker; }

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  void OnScrewDown();

  float textSize_ = 64;
  Vec2 textStartPos_{0, 0.5f};
  Vec2 textEndPos_{0, 1};
};

}  // namespace qf::gameplay
