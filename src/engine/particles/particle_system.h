#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "engine/particles/particle_def.h"

namespace qf::inline engine {

/// Emits, moves and draws small sprites, in the world or at its place in the canvas order. `Play`, `Pause`, `Stop` and
/// `Clear` reach the systems below it too, so an effect of several layers is handled by its root.
class ParticleSystem : public Drawable {
 public:
  /// Resumes after a pause, and otherwise starts emitting from the beginning. Live particles stay.
  void Play();
  void Pause();
  /// Ends the emission; live particles run out.
  void Stop();
  void Clear();
  void StopAndClear();
  /// At once, and only from this system.
  void Emit(int count);

  /// Running, with particles alive or still to come, here or below.
  bool IsPlaying() const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  float Duration() const { return def_.duration; }

  /// Changes hold for the particles emitted from then on.
  ParticleDef& Def() { return def_; }
  /// Replaces the bursts by one at the start.
  void SetBurst(int count) { def_.bursts = {{0, count}}; }
  /// Emits from the opaque parts of a sprite, laid at its own size and pivot on the node and then scaled.
  void SetShape(Sprite sprite, Vec2 scale = {1, 1});

  /// The last particle has gone, here and below.
  Signal<> Stopped;

  void Draw(Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life;
    float size, angle, spin, flutter;
    Color color;
    const SpriteFrame* frame;
  };

  bool HasWorkLeft() const;
  void Begin();
  void Advance(float seconds);
  void RunEmitter(float seconds);
  Vec2 PickOrigin(Random& random) const;
  Particle MakeParticle(Random& random) const;

  ParticleDef def_;
  std::vector<Particle> particles_;
  float time_ = 0;  // Within the cycle; below zero during the delay.
  float owed_ = 0;  // The part of a particle that the rate has not yet emitted.
  bool running_ = false;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace qf::inline engine
