/*
 * Finds the image that stands for the icon and punches its scale when a reward arrives.
 */
#include "ui/counters/ui_icon.h"

namespace qf::ui {

QF_COMPONENT(UIIcon);

void UIIcon::Configure(const Attributes& attributes) {
  iconImage_ = FindChild<Image>("Icon");
  if (!iconImage_) iconImage_ = Sibling<Image>();
  attributes.Read("punchValue", punchValue_);
  attributes.Read("punchDuration", punchDuration_);
}

void UIIcon::ReactClaimItem() {
  // A second punch would start from a scale already swollen by the first.
  if (punchTween_.IsActive()) return;
  punchTween_ = tween::PunchScale(iconImage_, punchValue_, punchDuration_).Ease(Ease::InOutElastic);
}

}  // namespace qf::ui
