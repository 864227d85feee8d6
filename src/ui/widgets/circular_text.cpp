/*
 * Curves a text label by a radius; one set while the component is disabled waits until it is
 * enabled.
 */
#include "ui/widgets/circular_text.h"

#include "engine/text/text.h"

namespace qf::ui {

QF_COMPONENT(CircularText);

void CircularText::SetRadius(float radius) {
  radius_ = radius;
  if (IsActiveAndEnabled()) Bend(radius_);
}

void CircularText::Bend(float radius) {
  if (auto* label = GetNode().Get<Text>()) label->SetCurveRadius(radius);
}

}  // namespace qf::ui
