#pragma once

#include "engine/tween/tween.h"

namespace qf::inline engine {
class Text;
}

namespace qf::ui {

// A bar whose rounded "Fill" grows from the left of its parent, with an optional "Label".
class ProgressBar : public Component {
 public:
  float Value() const { return value_; }
  // From 0 to 1. Stops an animation.
  void SetValue(float share);
  Tween AnimateTo(float share, float duration);
  // Sets the value, and the label to "3/10".
  void SetProgress(int current, int goal);
  void SetLabel(std::string_view text);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void Apply(float share);

  Handle<Node> fill_;
  Handle<Text> label_;
  float value_ = 0;
};

}  // namespace qf::ui
