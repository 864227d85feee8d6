#pragma once

#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "ui/counters/number_counter.h"

namespace qf::screens {

// The HUD's clock. It follows the step timer, and raises the alarm in the last ten seconds.
class TWTimeUI : public Component {
 public:
  // Stands still at this time, with the alarm armed again.
  void Rewind(int seconds);
  void SetCounting(bool counting) { isCountTime_ = counting; }

  Node& ClockImage() const { return *clockImage_; }
  Text& TimeText() const { return *timeText_; }
  ui::NumberCounter& NumberCounter() const { return *numberCounter_; }
  Color RestColor() const { return restColor_; }

 protected:
  void Configure(const Attributes& attributes) override;
  // Late, so that the timer has run for this frame.
  void LateUpdate() override;

 private:
  void Write(int seconds);
  void Flash();

  Handle<Node> clockImage_;
  Handle<Text> timeText_;
  Handle<ui::NumberCounter> numberCounter_;
  Color restColor_;
  Color dangerColor_{1, 0, 0};
  int shownTime_ = -1;
  bool isCountTime_ = false;
  bool isPlayDangerSound_ = false;
};

}  // namespace qf::screens
