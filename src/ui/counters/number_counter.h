#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qf::inline engine {
class Text;
}

namespace qf::ui {

// 1,250 / 1,250% / x1,250 / +1,250 / 20:50
enum class CounterTextType { Integer, Percentage, xFront, PlusFront, Time_mm_ss };

// Makes the label of its node count from one number to another.
class NumberCounter : public Component {
 public:
  // Stops a running count.
  void SetText(std::string_view text);
  // Replaces a running count, whose callback is dropped. `onDone` comes a moment after the last number.
  void Count(int startValue, int endValue, CounterTextType type = CounterTextType::Integer, Action onDone = {});
  bool IsCounting() const { return counting_.IsRunning(); }
  void SetDuration(float seconds) { duration_ = seconds; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnDisable() override;

 private:
  Task<> Counting(int startValue, int endValue, CounterTextType type, Action onDone);
  std::string Format(int value, CounterTextType type) const;

  Handle<Text> label_;
  int countFps_ = 30;
  float duration_ = 1;
  bool groupDigits_ = true;
  TaskHandle counting_;
  std::string finalText_;
};

}  // namespace qf::ui
