#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace qf::inline engine

namespace qf::screens {

class TWWinStreakPanel;

// The banner before the hard step. It pulses and fades, or slides up and stays over the win-streak panel.
class TWHardLevelWarningPanel : public Component {
 public:
  // Gives the banner's nominal length in seconds. The callback runs once it has gone.
  float OnShow(Action onHideCallback, bool isShowWinStreak);
  // Puts it away at once, without the callback.
  void Cancel();
  bool IsShown() const { return playing_.IsRunning(); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> Play(Action onHideCallback, bool isShowWinStreak);

  Handle<CanvasGroup> canvasGroup_;
  Handle<CanvasGroup> textGroup_;
  Handle<Node> warningRect_;
  Handle<Node> raisedPlace_;
  Handle<ParticleSystem> warningFX_;
  Handle<TWWinStreakPanel> winStreakPanel_;
  int loopTime_ = 3;
  float fadeOutTime_ = 0.3f;
  float loopFadeTime_ = 0.5f;
  TaskHandle playing_;
};

}  // namespace qf::screens
