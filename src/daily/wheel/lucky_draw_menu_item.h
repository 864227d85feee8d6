#pragma once

#include "ui/menu/ui_menu_item.h"

namespace qf::daily {

// The wheel's home button, with a bar of the won levels toward the next free spin.
class LuckyDrawUIMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override;
  void UpdateUI() override;

  void UpdateProgression(int from, int to);
  // Empties a full bar, whose ticket has been spent.
  void TryResetProgression();
  // Tells how many levels are missing.
  void ShowBubble();

 protected:
  void Configure(const Attributes& attributes) override;
  void OnClickButton() override;

 private:
  std::string templateStart_ = "Complete";
  std::string templateEnd_ = "more levels to spin.";
  Handle<Node> bubbleHolder_;
  int from_ = 0;
  int to_ = 0;
};

}  // namespace qf::daily
