/*
 * Routes a menu item's click through the haptic feedback to the feature's own OnClickButton, and
 * sets its label.
 */
#include "ui/menu/ui_menu_item.h"

#include "engine/text/text.h"
#include "ui/buttons/feedback.h"

namespace qf::ui {

QF_COMPONENT(UIMenuItem);
QF_COMPONENT(UIMenuItemAlt);

void UIMenuItem::Configure(const Attributes& attributes) {
  // Must come first: AddListener needs the button found here.
  BadgedButton::Configure(attributes);
  text_ = Child<Text>("Label");
  AddListener(this, [this] {
    UIButtonHapticFeedback();
    OnClickButton();
  });
}

void UIMenuItem::SetLabel(std::string_view label) { text_->SetText(label); }

}  // namespace qf::ui
