#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {
class ParticleSystem;
}

namespace qf::gameplay {

class PoolCtrl;

/// The board's particle effects, with their sounds and haptics. "Prefabs/Board/BoardEffects" goes under the board rig;
/// a board without it plays all the same.
class BoardEffects : public Component {
 public:
  static BoardEffects* Current();

  /// Confetti from the bottom of the screen, aimed from where a plate left towards the middle of the board.
  void PlayIronSolvedEffect(Vec2 exitPoint);
  void PlayBombEffect(Vec2 position);
  void PlayKeyEffect(Vec2 position);
  void PlayLightningEffect(Vec2 position);
  void PlaySparkleEffect(Vec2 position);
  void PlayNovaEffect(Vec2 position);
  void PlayExclamationEffect(Vec2 position);
  void PlayPowerUpEffect(Vec2 position);
  /// The sound of a plate that strikes a screw or another plate at that speed.
  void PlayKnock(float speed);

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  void PlayPooled(ParticleSystem& effect, Vec2 position, float rotation = 0);

  Handle<PoolCtrl> pool_;
  Handle<ParticleSystem> bombFX_;
  Handle<ParticleSystem> keyFX_;
  Handle<ParticleSystem> lightningFX_;
  double nextKnockTime_ = 0;
  float spawnPosY_ = -7;
  Vec2 targetPoint_{0, 5};
};

}  // namespace qf::gameplay
