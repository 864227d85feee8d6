/*
 * Turns a release over the node into a press of a virtual control, followed by a click.
 */
#include "ui/buttons/on_screen_button.h"

#include "engine/draw/image.h"
#include "engine/draw/shine.h"

namespace qf::ui {

QF_COMPONENT(OnScreenButton);

void OnScreenButton::Configure(const Attributes& attributes) {
  attributes.Read("controlPath", controlPath_);
  attributes.Read("disableColor", disableColor_);
  attributes.Read("activeColor", activeColor_);
}

void OnScreenButton::SetInteractable(bool interactable) {
  isInteractable_ = interactable;
  // Only the colour depends on an image; a node without one still switches its state.
  if (auto* face = GetNode().Get<Image>()) face->SetColor(interactable ? activeColor_ : disableColor_);
}

void OnScreenButton::OnPointerUp(const PointerEvent& event) {
  if (!isInteractable_ || !IsReleasedOn(GetNode(), event)) return;
  // The control is pressed and let go before OnClicked runs, so click handlers find it released.
  OnControlValue(controlPath_, 1);
  OnControlValue(controlPath_, 0);
  OnClicked();
  if (auto* shine = GetNode().GetInChildren<Shine>()) shine->Play();
}

}  // namespace qf::ui
