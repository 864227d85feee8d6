#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace qf::inline engine {

/// The plain button: no look of its own and no click lock. A drag that starts on it scrolls the list behind it.
class Button : public Component, public PressHandler {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  Signal<> Clicked;

  bool IsClickable() const override { return interactable_; }
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  bool interactable_ = true;
};

/// A button that holds a state and flips it at each click.
class Toggle : public Button {
 public:
  bool IsOn() const { return isOn_; }
  /// Raises `ValueChanged` when the state changes.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  Signal<bool> ValueChanged;

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Node> mark_;
  bool isOn_ = false;
};

}  // namespace qf::inline engine
