#pragma once

#include "engine/tween/animator.h"

namespace qf::ui {

// Gives a screen the states "Show" and "Hide" of its node's `Animator` in place of the fade. Either may be left out.
class ScreenAnimationModule : public Component {
 public:
  void Show();
  // Ignored while the hide is playing; without a hide state, `onDone` runs at once.
  void Hide(Action onDone);
  void Stop() { animator_->Stop(); }
  bool IsPlaying() const { return animator_->IsPlaying(); }

 protected:
  void Configure(const Attributes&) override { animator_ = Sibling<Animator>(); }

 private:
  Handle<Animator> animator_;
};

}  // namespace qf::ui
