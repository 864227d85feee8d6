#pragma once

#include <vector>

#include "ui/elements/base_popup.h"

namespace qf::inline engine {
class Column;
}

namespace qf::ui {
class ProgressSection;
}

namespace qf::screens {

// Follows every won level: plays what it brought to the pass, the chest and the piggy bank, then offers the way on.
class ProgressionsPopup : public ui::BasePopup {
 protected:
  void Configure(const Attributes& attributes) override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

 private:
  Task<> ShowSequence();
  Task<> PlaySections();
  // Shares the panel's height between the heading, the live cards and the buttons.
  void Arrange();
  void ShowButtons();
  void HandleNextButton();
  void HandleHomeButton();

  std::vector<Handle<ui::ProgressSection>> sections_;
  Handle<CanvasGroup> buttons_;
  Handle<Column> column_;
  Handle<Node> heading_;
  Handle<Node> headingArt_;
  Handle<Node> glow_;
  Handle<Node> panel_;
  TaskHandle sequence_;
  bool isFinalLevel_ = false;
};

// Starts the level that the game mode has ready.
void StartPreparedLevel();

}  // namespace qf::screens
