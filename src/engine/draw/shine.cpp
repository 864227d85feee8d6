/*
 * Turns the unscaled time since the last start into a progress from 0 up to 1 and writes it to the
 * material of the node's visual. Progress 0 also serves as the resting value, shown during pauses
 * and after a stop.
 */
#include "engine/draw/shine.h"

#include "engine/core/time.h"
#include "engine/draw/drawable.h"

namespace qf::inline engine {

QF_COMPONENT(Shine);

void Shine::Configure(const Attributes& attributes) {
  attributes.Read("shineTime", duration_);
  attributes.Read("shinePause", pause_);
  attributes.Read("shineLoop", loop_);
  attributes.Read("shineOnEnable", playOnEnable_);
  if (duration_ <= 0 || pause_ < 0) attributes.Fail("shineTime must be above zero, and shinePause not below it");
}

void Shine::OnEnable() {
  if (playOnEnable_) Play();
}

void Shine::Play() {
  playing_ = true;
  time_ = 0;
}

void Shine::Stop() {
  playing_ = false;
  Show(0);
}

void Shine::Update() {
  if (!playing_) return;
  time_ += Time::UnscaledDelta();
  if (time_ >= duration_ && !loop_) return Stop();
  // With the default times a cycle lasts 3.2 s: a time of 3.3 wraps to 0.1 and shows about 0.14.
  time_ = std::fmod(time_, duration_ + pause_);
  Show(time_ < duration_ ? time_ / duration_ : 0);
}

void Shine::Show(float progress) {
  if (auto* drawable = GetNode().GetRole<Drawable>(Role::Visual)) drawable->GetMaterial().shine = progress;
}

}  // namespace qf::inline engine
