#pragma once

#include <string>

#include "ui/elements/base_screen.h"

namespace qf::inline engine {
class Animator;
class ParticleSystem;
class Text;
}  // namespace qf::inline engine

namespace qf::screens {

// Celebrates a won ladder level, with its time and the state of the two races. Shown with a
// `gameplay::CongratsScreenData`.
class CongratsScreen : public ui::BaseScreen {
 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

 private:
  Task<> PopAndBounce();
  void StopBounce();
  void HandleContinueButton();
  // Places the races clear of the banner and the stage in the room above them.
  void OnUpdateBannerViewHeight();

  Handle<Node> playerIcon_;
  Handle<Text> messageText_;
  Handle<ParticleSystem> effects_;
  Handle<Animator> screwAnimator_;
  Handle<Node> bottomRect_;
  Handle<Node> stage_;
  Handle<Node> glow_;
  Handle<Node> crown_;
  Handle<Node> races_;
  std::string message_ = "It's took <color=#FFDA6A>{0}</color> to complete!";
  Action onHideCallback_;
  TaskHandle bounce_;
};

}  // namespace qf::screens
