/*
 * Turns pointer clicks into signals and, for a toggle, into a change of state shown by its mark.
 */
#include "engine/canvas/button.h"

namespace qf::inline engine {

QF_COMPONENT(Button);
QF_COMPONENT(Toggle);

void Button::Configure(const Attributes& attributes) { attributes.Read("interactable", interactable_); }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable_) Clicked();
}

void Toggle::Configure(const Attributes& attributes) {
  Button::Configure(attributes);
  if (attributes.Has("mark")) mark_ = Child(attributes.String("mark"));
  // Sets the starting state without raising ValueChanged.
  SetOnWithoutNotify(attributes.Bool("on"));
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  SetOnWithoutNotify(on);
  ValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  isOn_ = on;
  if (mark_) mark_->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  // Flips before the base call, so listeners of Clicked already see the new state.
  if (IsInteractable()) SetOn(!isOn_);
  Button::OnPointerClick(event);
}

}  // namespace qf::inline engine
