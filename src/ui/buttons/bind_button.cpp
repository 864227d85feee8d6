/*
 * Wraps a handler with its feedback and connects it to whichever kind of button the node has.
 */
#include "ui/buttons/bind_button.h"

#include "engine/canvas/button.h"
#include "ui/buttons/ui_button.h"

namespace qf::ui {

void BindButton(const Object& owner, Node& button, Action handler, Feedback feedback) {
  Action onTap = [handler = std::move(handler), feedback] {
    if (feedback == Feedback::Click) UIButtonHapticFeedback();
    if (feedback == Feedback::Claim) UIClaimRewardButtonHapticFeedback();
    handler();
  };
  // UIButton is tried first, so on a node with both kinds the handler obeys its click lock.
  if (auto* locking = button.Get<UIButton>()) {
    locking->OnClicked.Connect(&owner, std::move(onTap));
  } else if (auto* plain = button.Get<Button>()) {
    plain->Clicked.Connect(&owner, std::move(onTap));
  } else {
    throw TemplateError(button.Path() + " is not a button");
  }
}

}  // namespace qf::ui
