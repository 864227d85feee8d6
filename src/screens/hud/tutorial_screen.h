#pragma once

#include "gameplay/control/level_views.h"
#include "ui/elements/base_screen.h"

namespace qf::inline engine {
class Text;
}

namespace qf::screens {

// The tutorial's overlay: a pointing hand, a spotlight, a speech bubble and a tip. It takes no touches.
class TutorialScreen : public ui::BaseScreen, public gameplay::TutorialOverlay {
 public:
  void ShowTutorial(const gameplay::TutorialLook& look) override;
  void HideTutorial() override;
  void SetHighlightTarget(Vec2 position) override;
  void SetBubbleText(const std::string& text) override;
  void MoveBubble(Vec2 position) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;
  void Update() override;

 private:
  Handle<Node> panel_;
  Handle<Node> hand_;
  Handle<Node> mask_;
  Handle<Node> spotlight_;
  Handle<Node> bubble_;
  Handle<Node> bubbleBody_;
  Handle<Text> bubbleText_;
  Handle<Node> tip_;
  Handle<Text> tipText_;
  bool shouldTextBeOnTop_ = false;
};

}  // namespace qf::screens
