#pragma once

#include "ui/elements/base_ui_element.h"

namespace qf::inline engine {
class Animator;
class Image;
}  // namespace qf::inline engine

namespace qf::ui {

// A dialog. Its child "Panel" scales in and the whole fades out, unless an `Animator` on its root has a state: that
// then plays forwards and backwards. An override of `Configure` calls this one.
class BasePopup : public BaseUIElement {
 public:
  UIType GetUIType() const override { return UIType::Popup; }

  // Runs after `OnHideCallBack`, until it is replaced: the place to chain the next popup.
  Action OnPopupHideCallBack;

 protected:
  void Configure(const Attributes& attributes) override;

  Node& Panel() const { return *panel_; }

  void PlayShowAnimation() override;
  void PlayHideAnimation() override;
  void StopAnimation() override;
  bool IsAnimating() const override;
  void RunHideCallbacks() override;

 private:
  Animator* Sequencer() const;

  Handle<Node> panel_;
  Handle<Image> backdrop_;
  float backdropAlpha_ = 0.8f;
  float showDuration_ = 0.5f;
  float hideDuration_ = 0.3f;
};

}  // namespace qf::ui
