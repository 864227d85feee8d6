/*
 * Plays the board's particles, with a sound or haptic where one is set. Bomb, key and lightning
 * bursts restart one child system each, while the other effects borrow an instance from the
 * PoolCtrl that Awake() takes from the LevelRenderer above, and PlayPooled() gives it back on a
 * timer. PlayKnock() makes sound only, and thins out the knocks that moving plates report.
 */
#include "gameplay/board/effects/board_effects.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "gameplay/board/level_renderer.h"
#include "gameplay/board/pool_ctrl.h"

namespace qf::gameplay {
namespace {

using platform::HapticPreset;

/// A pooled effect goes back this long after the whole seconds of its duration.
constexpr double kAfterglow = 0.5;

/// Gentler or more frequent knocks than these would make a settling plate rattle.
constexpr float kMinKnockSpeed = 2.5f;
/// From this speed on a knock is at full loudness; the gentlest is at kSoftestKnock of it.
constexpr float kFullKnockSpeed = 10;
constexpr float kSoftestKnock = 0.3f;
constexpr double kKnockInterval = 0.09;

Handle<BoardEffects> current;

void PlayAt(ParticleSystem& effect, Vec2 position) {
  effect.GetNode().SetPosition(position);
  effect.Play();
}

}  // namespace

QF_COMPONENT(BoardEffects);

// Null until a BoardEffects has woken under a LevelRenderer, so callers check it first, as Iron
// does before a knock.
BoardEffects* BoardEffects::Current() { return current; }

void BoardEffects::Configure(const Attributes& attributes) {
  bombFX_ = Child<ParticleSystem>("BombFX");
  keyFX_ = Child<ParticleSystem>("KeyFX");
  lightningFX_ = Child<ParticleSystem>("LightningFX");
  attributes.Read("spawnPosY", spawnPosY_);
  attributes.Read("targetPoint", targetPoint_);
}

void BoardEffects::Awake() {
  const auto* builder = GetNode().GetInParent<LevelRenderer>();
  // Without a builder there is no pool, and this component must not become current, because
  // PlayPooled() needs one.
  if (!builder) return;
  pool_ = builder->Pool();
  current = this;
}

void BoardEffects::PlayIronSolvedEffect(Vec2 exitPoint) {
  const Vec2 aim = targetPoint_ - exitPoint;
  // Extends the line from targetPoint_ through the exit point down to spawnPosY_. With the default
  // fields, a plate that leaves at (2, -3) has aim (-2, 8), so x = 2 + -2 * -4 / 8 = 3, and the
  // confetti tilts 14 degrees to the left. A level aim would never meet that height, so x is then
  // the plate's own.
  const float x = aim.y == 0 ? exitPoint.x : exitPoint.x + aim.x * (spawnPosY_ - exitPoint.y) / aim.y;
  PlayPooled(pool_->GetConfettiFXInstance(), {x, spawnPosY_}, ToDegrees(std::atan2(-aim.x, aim.y)));
  PlaySound(SoundType::IronSolved);
  PlayHaptic(HapticPreset::LightImpact);
}

void BoardEffects::PlayBombEffect(Vec2 position) {
  PlayAt(*bombFX_, position);
  PlaySound(SoundType::Bomb);
  PlayHaptic(HapticPreset::HeavyImpact);
}

void BoardEffects::PlayKeyEffect(Vec2 position) {
  PlayAt(*keyFX_, position);
  PlaySound(SoundType::KeyUnlock);
  PlayHaptic(HapticPreset::Success);
}

void BoardEffects::PlayLightningEffect(Vec2 position) {
  PlayAt(*lightningFX_, position);
  PlaySound(SoundType::LightningSound);
  PlayHaptic(HapticPreset::HeavyImpact);
}

void BoardEffects::PlaySparkleEffect(Vec2 position) { PlayPooled(pool_->GetSparkleFXInstance(), position); }

void BoardEffects::PlayNovaEffect(Vec2 position) { PlayPooled(pool_->GetNovaFXInstance(), position); }

void BoardEffects::PlayExclamationEffect(Vec2 position) {
  PlayPooled(pool_->GetExclamationFXInstance(), position);
  PlayHaptic(HapticPreset::Warning);
}

void BoardEffects::PlayPowerUpEffect(Vec2 position) { PlayPooled(pool_->GetPowerUpFXInstance(), position); }

void BoardEffects::PlayKnock(float speed) {
  // One gate serves all plates. A refused knock leaves nextKnockTime_ alone, so a steady rattle
  // still sounds about every 0.09 s.
  if (speed < kMinKnockSpeed || Time::Now() < nextKnockTime_) return;
  nextKnockTime_ = Time::Now() + kKnockInterval;
  // Speed 6.25 gives 3.75 / 7.5 = 0.5, and so a loudness of 0.3 + 0.7 * 0.5 = 0.65.
  const float force = std::min((speed - kMinKnockSpeed) / (kFullKnockSpeed - kMinKnockSpeed), 1.0f);
  PlaySound(SoundType::WoodKnock, kSoftestKnock + (1 - kSoftestKnock) * force);
}

// The rotation is set on each use, since a pooled instance may still have the angle of its last
// one. An effect of 2 s goes back after 2.5 s.
void BoardEffects::PlayPooled(ParticleSystem& effect, Vec2 position, float rotation) {
  effect.GetNode().SetParent(GetNode());
  effect.GetNode().SetRotation(rotation);
  PlayAt(effect, position);
  // The wait is the effect's own, so it ends if the board takes the effect back sooner.
  effect.After(std::floor(effect.Duration()) + kAfterglow, [pool = pool_, &effect] { pool->KillObject(effect); });
}

}  // namespace qf::gameplay
