/*
 * Plays added time in two stages on one task: a clock with the added seconds jumps onto the HUD
 * timer, then the timer's text counts from the old value to the new. Each stage is followed by its
 * own callback. SetTimer must come before the first HandleAddTime, because even the Cancel that
 * opens a show uses the timer.
 */
#include "screens/hud/add_time_panel.h"

#include <fmt/format.h>

#include "engine/scene/attributes.h"
#include "foundation/audio/audio_manager.h"
#include "screens/hud/time_ui.h"

namespace qf::screens {

namespace {
constexpr float kJumpPower = 100;
constexpr float kCountingScale = 1.25f;
constexpr float kEmphasisTime = 0.1f;
}  // namespace

QF_COMPONENT(TWAddTimePanel);

void TWAddTimePanel::Configure(const Attributes& attributes) {
  attributes.Read("startScale", startScale_);
  attributes.Read("addTimeDuration", addTimeDuration_);
  attributes.Read("punchScale", punchScale_);
  attributes.Read("moveDuration", moveDuration_);
  attributes.Read("countColor", countTimeTextColor_);
  addTimeClock_ = Child("FlyingClock");
  addedText_ = Child<Text>("Added");
}

void TWAddTimePanel::SetTimer(TWTimeUI& timer) { timer_ = &timer; }

void TWAddTimePanel::HandleAddTime(AddTimeData data) {
  Cancel();
  Run(Play(std::move(data)));
}

void TWAddTimePanel::Cancel() {
  CancelTasks();
  // The sequences carry this panel as their id, so one Kill reaches them. Colour and scale are
  // then reset by hand, since the cut may fall in the middle of Emphasise.
  tween::Kill(this);
  addTimeClock_->SetActive(false);
  Text& text = timer_->TimeText();
  timer_->NumberCounter().SetText(std::string(text.GetText()));
  text.SetColor(timer_->RestColor());
  text.GetNode().SetScale(1);
}

Task<> TWAddTimePanel::Play(AddTimeData data) {
  co_await AnimateClock(data.EndValue - data.StartValue);
  if (data.OnDoneMoveClock) data.OnDoneMoveClock();
  co_await AnimateCountTime(data.StartValue, data.EndValue);
  if (data.OnDoneCountTime) data.OnDoneCountTime();
}

Task<> TWAddTimePanel::AnimateClock(int addedSeconds) {
  // The sign is written out, so 30 gives "+30s".
  addedText_->SetText(fmt::format("{:+}s", addedSeconds));
  addTimeClock_->SetAnchoredPosition({});
  addTimeClock_->SetScale(startScale_);
  addTimeClock_->SetActive(true);
  // With the default times the punch takes 0.5 seconds, then the shrinking and the jump start
  // together, and the longer jump ends the sequence at 1.25.
  co_await tween::Sequence(this)
      .Append(tween::PunchScale(addTimeClock_, punchScale_, addTimeDuration_))
      .Append(tween::Scale(addTimeClock_, 1, addTimeDuration_))
      .Join(tween::Jump(addTimeClock_, timer_->ClockImage().Position(), kJumpPower, 1, moveDuration_));
  addTimeClock_->SetActive(false);
  PlaySound(SoundType::AddTimer);
}

Task<> TWAddTimePanel::AnimateCountTime(int from, int to) {
  co_await Emphasise(countTimeTextColor_, kCountingScale);
  ui::NumberCounter& counter = timer_->NumberCounter();
  // A tutorial may have put the top bar away, and there is no counting out of sight.
  if (counter.IsActiveAndEnabled()) {
    counter.Count(from, to, ui::CounterTextType::Time_mm_ss);
    while (counter.IsCounting()) co_await NextFrame();
  }
  // Reached without counting too, so Play still gets to OnDoneCountTime.
  co_await Emphasise(timer_->RestColor(), 1);
}

Tween TWAddTimePanel::Emphasise(Color color, float scale) {
  Text& text = timer_->TimeText();
  return tween::Sequence(this)
      .Append(tween::Tint(text, color, kEmphasisTime))
      .Join(tween::Scale(text, scale, kEmphasisTime));
}

}  // namespace qf::screens
