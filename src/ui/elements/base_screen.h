#pragma once

#include "ui/elements/base_ui_element.h"

namespace qf::ui {

// A full-screen page over the menu pages or the level. It fades in and out, unless its root has a
// `ScreenAnimationModule`.
class BaseScreen : public BaseUIElement {
 public:
  UIType GetUIType() const override { return UIType::Screen; }
  // For a screen that a popup opens: it covers the popups shown before it, and lies under later ones.
  bool StacksWithPopups() const { return stacksWithPopups_; }

 protected:
  void Configure(const Attributes& attributes) override {
    attributes.Read("fadeIn", fadeIn_);
    attributes.Read("stacksWithPopups", stacksWithPopups_);
  }

  void PlayShowAnimation() override;
  void PlayHideAnimation() override;
  void StopAnimation() override;
  bool IsAnimating() const override;

 private:
  bool fadeIn_ = true;
  bool stacksWithPopups_ = false;
};

}  // namespace qf::ui
