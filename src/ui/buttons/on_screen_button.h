#pragma once

#include <string>

#include "ui/buttons/ui_button.h"

namespace qf::ui {

// A button without a click lock that also presses a named virtual control, and shines when clicked.
class OnScreenButton : public Component, public PressHandler {
 public:
  Signal<> OnClicked;
  // The control's path and its value: 1 and then 0 at each click.
  Signal<const std::string&, float> OnControlValue;

  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool interactable);

  bool IsClickable() const override { return isInteractable_; }
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  std::string controlPath_;
  Color disableColor_ = kButtonDisableColor;
  Color activeColor_;
  bool isInteractable_ = true;
};

}  // namespace qf::ui
