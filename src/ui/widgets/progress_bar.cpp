/*
 * Keeps a share from 0 to 1 and lays out the fill for it, at once or through a tween.
 */
#include "ui/widgets/progress_bar.h"

#include <fmt/core.h>

#include "engine/text/text.h"

namespace qf::ui {

QF_COMPONENT(ProgressBar);

void ProgressBar::Configure(const Attributes& attributes) {
  fill_ = Child("Fill");
  label_ = FindChild<Text>("Label");
  Apply(attributes.Float("value"));
}

void ProgressBar::SetValue(float share) {
  // A tween still running would overwrite the new value at its next step.
  tween::Kill(this);
  Apply(share);
}

Tween ProgressBar::AnimateTo(float share, float duration) {
  tween::Kill(this);
  return tween::Value(this, value_, share, duration, [this](float value) { Apply(value); });
}

void ProgressBar::SetProgress(int current, int goal) {
  SetValue(goal > 0 ? static_cast<float>(current) / static_cast<float>(goal) : 1);
  SetLabel(fmt::format("{}/{}", current, goal));
}

void ProgressBar::SetLabel(std::string_view text) {
  if (label_) label_->SetText(text);
}

void ProgressBar::Apply(float share) {
  value_ = share > 0 ? std::min(share, 1.0f) : 0;
  // The least fill is as wide as it is high, so that both its ends stay round.
  const float cap = fill_->Parent()->Size().y;
  // In a bar 200 by 20, a share of 0.25 gives 50 from the anchors and 20 * 0.75 = 15 from the
  // offset, 65 in all.
  fill_->SetAnchors({0, 0}, {value_, 1});
  fill_->SetOffsets({}, {cap * (1 - value_), 0});
  fill_->SetActive(value_ > 0);
}

}  // namespace qf::ui
