/*
 * Takes a new name from the field, checks it while it is typed and sends it to the backend with
 * offensive words masked. OnShow fixes the price, HandleChangeNameButton checks the balance, and
 * ChangeName locks the buttons until an answer comes. Coins are taken only in OnNameAccepted, so a
 * refused name costs nothing and leaves the popup open for another try.
 */
#include "profile/edit/change_display_name_popup.h"

#include <algorithm>

#include "engine/canvas/text_field.h"
#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "profile/edit/display_name.h"
#include "services/backend/backend_manager.h"
#include "ui/ui_manager.h"

namespace qf::profile {

using services::BackendManager;

QF_COMPONENT(ChangeDisplayNamePopup);

void ChangeDisplayNamePopup::OnInit() {
  closeButton_ = Child<ui::UIButton>("Close");
  changeButton_ = Child<ui::UIButton>("Change");
  inputField_ = Child<TextField>("Field");
  errorText_ = Child<Text>("Error");
  errorAnimator_ = Child<Animator>("Error");
}

void ChangeDisplayNamePopup::RegisterButtons() {
  BindClose();
  BindButton("Change", &ChangeDisplayNamePopup::HandleChangeNameButton);
  inputField_->ValueChanged.Connect(this, &ChangeDisplayNamePopup::ValidateASCIIInput);
  inputField_->Submitted.Connect(this, &ChangeDisplayNamePopup::CheckForError);
  inputField_->Cancelled.Connect(this, &ChangeDisplayNamePopup::UndoLastEdit);
}

void ChangeDisplayNamePopup::OnShow(const std::any&) {
  const BackendManager& backend = *BackendManager::Instance();
  errorText_->SetActive(false);
  isFree_ = !backend.HasChangedName();
  // A negative price in the configuration counts as 0, so -5 is both shown and charged as 0.
  cost_ = std::max(GameConfig::Shared().ChangeNameCost, 0);
  Child("FirstTimeFree")->SetActive(isFree_);
  Child("Change/Icon")->SetActive(!isFree_);
  changeButton_->SetText(isFree_ ? "SAVE" : std::to_string(cost_));
  changeButton_->SetInteractable(false);
  closeButton_->SetInteractable(true);

  if (!backend.DisplayName().empty()) {
    inputField_->SetText(backend.DisplayName());
    editText_ = backend.DisplayName();
  }
  inputField_->Select();
}

void ChangeDisplayNamePopup::OnHide() {
  inputField_->Deselect();
  // Cleared so that a cancel after the next opening cannot bring back text from this one.
  oldEditText_.clear();
  editText_.clear();
}

void ChangeDisplayNamePopup::ValidateASCIIInput(const std::string& text) {
  changeButton_->SetInteractable(CheckDisplayName(text) == NameFault::None);
  // The exchange stores the new text and hands back the one before it: going from "Ann" to "Anna"
  // leaves "Ann" in oldEditText_ and "Anna" in editText_.
  oldEditText_ = std::exchange(editText_, text);
}

void ChangeDisplayNamePopup::CheckForError(const std::string& text) {
  // Submitting the field only explains what is wrong with the text. The request is sent by the
  // change button alone.
  switch (CheckDisplayName(text)) {
    case NameFault::Length: return ui::ShowToast("Characters length must be between 3 to 18.");
    case NameFault::Characters: return ui::ShowToast("Only allows letters, numbers and whitespaces.");
    case NameFault::None: return;
  }
}

void ChangeDisplayNamePopup::UndoLastEdit() {
  // Only one step is kept, and an empty previous text counts as nothing to undo.
  if (oldEditText_.empty()) return;
  editText_ = oldEditText_;
  inputField_->SetText(oldEditText_);
}

void ChangeDisplayNamePopup::HandleChangeNameButton() {
  // A free change skips the balance check. An exact balance is enough: 100 coins pay for a cost of
  // 100.
  if (isFree_ || UserDataManager::Instance()->GetAmountItem(ItemType::Coin) >= cost_) {
    ChangeName();
  } else {
    ui::ShowToast("Not enough coin!");
  }
}

void ChangeDisplayNamePopup::ChangeName() {
  // Typing on would wake the button again while the request is under way.
  inputField_->Deselect();
  SetWaiting(true);
  // The answer comes later, when the popup may be gone, so both callbacks test this handle before
  // they use it.
  const Handle self(this);
  BackendManager::Instance()->UpdateDisplayName(
      MaskProfanity(inputField_->GetText()), false,
      [self] {
        if (self) self->OnNameAccepted();
      },
      [self](const platform::BackendError& error) {
        if (self) self->OnNameRefused(error.errorMessage);
      });
}

void ChangeDisplayNamePopup::OnNameAccepted() {
  // The buttons stay locked here, and OnShow sets them again at the next opening.
  Hide();
  if (!isFree_) {
    UserDataManager::Instance()->UseItem(ItemType::Coin, cost_, {EventSource::change_name, EventSourceType::exchange});
  }
  ui::BaseUIManager::Instance()->UnloadSpinner();
}

void ChangeDisplayNamePopup::OnNameRefused(const std::string& message) {
  // Unlocks both buttons and removes the spinner, so the player can close the popup or send again.
  SetWaiting(false);
  errorText_->SetText(message);
  errorText_->SetActive(true);
  errorAnimator_->Play();
}

void ChangeDisplayNamePopup::SetWaiting(bool isWaiting) {
  auto& manager = *ui::BaseUIManager::Instance();
  isWaiting ? manager.LoadSpinner() : manager.UnloadSpinner();
  closeButton_->SetInteractable(!isWaiting);
  changeButton_->SetInteractable(!isWaiting);
}

}  // namespace qf::profile
