#pragma once

#include <string>

#include "ui/buttons/ui_button.h"
#include "ui/elements/base_popup.h"

namespace qf::inline engine {
class TextField;
}

namespace qf::profile {

// Sends a new display name to the backend. The first change is free; later ones are paid for once they are accepted.
class ChangeDisplayNamePopup : public ui::BasePopup {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

 private:
  void ValidateASCIIInput(const std::string& text);
  void CheckForError(const std::string& text);
  void UndoLastEdit();
  void HandleChangeNameButton();
  void ChangeName();
  void OnNameAccepted();
  void OnNameRefused(const std::string& message);
  void SetWaiting(bool isWaiting);

  Handle<ui::UIButton> closeButton_;
  Handle<ui::UIButton> changeButton_;
  Handle<TextField> inputField_;
  Handle<Text> errorText_;
  Handle<Animator> errorAnimator_;
  // The field's text before and after its last change.
  std::string oldEditText_;
  std::string editText_;
  // Fixed when the popup opens, so that the player pays what the button said.
  int cost_ = 0;
  bool isFree_ = true;
};

}  // namespace qf::profile
