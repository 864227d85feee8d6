/*
 * Fills the popup's title and message from MessagePopupData and makes "Continue" hide it; without
 * such data the texts are left alone.
 */
#include "ui/messages/message_popup.h"

#include "engine/text/text.h"

namespace qf::ui {

QF_COMPONENT(MessagePopup);
QF_COMPONENT(CheckInternetPopup);

void MessagePopup::RegisterButtons() {
  BindClose();
  BindButton("Continue", &MessagePopup::Hide);
}

void MessagePopup::OnShow(const std::any& data) {
  const auto* content = ExpectData<MessagePopupData>(data);
  if (!content) return;
  Child<Text>("Title")->SetText(content->title);
  Child<Text>("Message")->SetText(content->message);
}

}  // namespace qf::ui
