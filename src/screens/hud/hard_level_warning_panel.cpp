/*
 * Runs the hard level warning as one task: the banner opens, its words pulse, the win streak
 * follows if asked for, and the panel fades out. OnShow clears an earlier show before it starts,
 * and Cancel drops a running one without its callback.
 */
#include "screens/hud/hard_level_warning_panel.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/attributes.h"
#include "engine/tween/tween.h"
#include "screens/hud/win_streak_panel.h"

namespace qf::screens {

namespace {
constexpr float kDimmedText = 0.25f;
constexpr float kSlideTime = 0.35f;
}  // namespace

QF_COMPONENT(TWHardLevelWarningPanel);

void TWHardLevelWarningPanel::Configure(const Attributes& attributes) {
  attributes.Read("loopTime", loopTime_);
  attributes.Read("fadeOutTime", fadeOutTime_);
  attributes.Read("loopFadeTime", loopFadeTime_);
  canvasGroup_ = Sibling<CanvasGroup>();
  textGroup_ = Child<CanvasGroup>("Words");
  warningRect_ = Child("Banner");
  raisedPlace_ = Child("BannerPlace");
  warningFX_ = Child<ParticleSystem>("Embers");
  winStreakPanel_ = Child<TWWinStreakPanel>("WinStreak");
}

float TWHardLevelWarningPanel::OnShow(Action onHideCallback, bool isShowWinStreak) {
  Cancel();
  playing_ = Run(Play(std::move(onHideCallback), isShowWinStreak));
  // Worked out from the settings alone. The win streak is not counted, as it lasts until its panel
  // hides; the callback marks the real end.
  return fadeOutTime_ + loopFadeTime_ * 2 * loopTime_;
}

void TWHardLevelWarningPanel::Cancel() {
  playing_.Cancel();
  tween::Kill(this);
  winStreakPanel_->Abandon();
  SetActive(false);
}

Task<> TWHardLevelWarningPanel::Play(Action onHideCallback, bool isShowWinStreak) {
  SetActive(true);
  winStreakPanel_->Init();
  // An earlier win streak may have left the banner raised.
  warningRect_->SetAnchoredPosition({});
  warningFX_->Play();
  const Tween pulses = tween::Sequence(this).Append(tween::Fade(canvasGroup_, 1, fadeOutTime_).From(0.0f));
  pulses.Join(tween::ScaleY(warningRect_, 1, fadeOutTime_).From(0.0f).Ease(Ease::OutBack));
  for (int pulse = 1; pulse <= loopTime_; ++pulse) {
    pulses.Append(tween::Fade(textGroup_, 1, loopFadeTime_));
    // The last pulse does not dim, so the words stay bright: three loops make five fades.
    if (pulse < loopTime_) pulses.Append(tween::Fade(textGroup_, kDimmedText, loopFadeTime_).Ease(Ease::InOutQuad));
  }
  co_await pulses;

  if (isShowWinStreak) {
    co_await tween::MoveY(warningRect_, raisedPlace_->Position().y, kSlideTime).Ease(Ease::InSine).Id(this);
    winStreakPanel_->Show();
    while (!winStreakPanel_->IsHide()) co_await NextFrame();
  }
  // A lone tween needs the id, or the Kill in Cancel would miss it.
  co_await tween::Fade(canvasGroup_, 0, fadeOutTime_).Id(this);
  SetActive(false);
  if (onHideCallback) onHideCallback();
}

}  // namespace qf::screens
