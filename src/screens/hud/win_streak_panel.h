#pragma once

#include <vector>

#include "screens/hud/win_streak_basket.h"
#include "ui/elements/base_ui_element.h"

namespace qf::screens {

class UIWinStreakPackage;

// Before the ladder's hard step: shows what the streak has earned, and sells more of it. Closing it settles the picks.
class TWWinStreakPanel : public ui::BaseUIElement {
 public:
  // Closes it without buying anything.
  void Abandon();

 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;
  void PlayShowAnimation() override;
  void Update() override;

 private:
  void ShowStreak();
  void ShowSkill(std::string_view row, ItemType kind);
  void BuildCells();
  void Toggle(std::size_t index);
  void Refresh();
  void RefreshCounter(std::string_view name, ItemType currency);

  Handle<Node> card_;
  Handle<Node> cellHolder_;
  std::vector<Handle<UIWinStreakPackage>> cells_;
  WinStreakBasket basket_;
  float showTime_ = 7;
  TaskHandle autoHide_;
  bool isAbandoned_ = false;
};

}  // namespace qf::screens
