/*
 * Polls the game manager's timer and rewrites the text only when the second changes. Rewind stops
 * the display and writes a fixed time; SetCounting lets it follow the timer again.
 */
#include "screens/hud/time_ui.h"

#include <fmt/format.h>

#include "engine/scene/attributes.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "gameplay/control/game_manager.h"

namespace qf::screens {

namespace {
constexpr int kDangerSeconds = 10;
constexpr float kFlashScale = 1.25f;
constexpr float kFlashTime = 0.45f;
}  // namespace

QF_COMPONENT(TWTimeUI);

void TWTimeUI::Configure(const Attributes& attributes) {
  attributes.Read("dangerColor", dangerColor_);
  clockImage_ = Child("Clock");
  timeText_ = Child<Text>("Time");
  numberCounter_ = Child<ui::NumberCounter>("Time");
  restColor_ = timeText_->GetColor();
}

void TWTimeUI::Rewind(int seconds) {
  isCountTime_ = false;
  isPlayDangerSound_ = false;
  // No second has been shown yet, so the next count writes its text at once.
  shownTime_ = -1;
  // Completed and not just killed, so that the callback in Flash puts the resting colour back.
  tween::Complete(this);
  Write(seconds);
}

void TWTimeUI::LateUpdate() {
  const auto* game = isCountTime_ ? gameplay::GameManager::Instance() : nullptr;
  if (!game || !game->IsCountTime() || game->GetTime() == shownTime_) return;
  shownTime_ = game->GetTime();
  // The second that is running out still counts, so 00:00 shows only when the time is up.
  Write(shownTime_ + 1);
  // A timer value of 9 is written as 00:10, so the alarm starts as the display reaches ten. The
  // music starts once per Rewind; the flash repeats each second.
  if (shownTime_ >= kDangerSeconds) return;
  if (!std::exchange(isPlayDangerSound_, true)) AudioManager::Instance()->PlayMusic(MusicType::Countdown);
  Flash();
}

void TWTimeUI::Write(int seconds) { numberCounter_->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60)); }

void TWTimeUI::Flash() {
  tween::Complete(this);
  timeText_->SetColor(dangerColor_);
  tween::Scale(timeText_, kFlashScale, kFlashTime).Loops(2, LoopType::Yoyo).Id(this).OnComplete([this] {
    timeText_->SetColor(restColor_);
  });
  tween::PunchRotation(clockImage_, 14, kFlashTime).Id(this);
}

}  // namespace qf::screens
