#include "ui/messages/message_notify.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/ui_manager.h"

namespace qf::ui {

QF_COMPONENT(UIMessage);
QF_COMPONENT(UIMessagePool);
QF_COMPONENT(MessageNotify);

void UIMessage::Configure(const Attributes& attributes) {
  panel_ = Child("Panel");
  initialPosition_ = panel_->AnchoredPosition();
  attributes.Read("rise", rise_);
  attributes.Read("duration", duration_);
  attributes.Read("restTime", restTime_);
}

void UIMessage::Show(std::string_view text, Action onDone) {
  Child<Text>("Message")->SetText(text);
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  panel_->SetAnchoredPosition(initialPosition_);
  tween::Sequence(this)
      .Append(tween::Fade(group, 1, duration_).Ease(Ease::OutCubic))
      .Join(tween::AnchoredMoveY(panel_, initialPosition_.y + rise_, duration_).Ease(Ease::OutBack))
      .AppendInterval(restTime_)
      .Append(tween::Fade(group, 0, duration_ / 2))
      .Unscaled()
      .OnComplete(std::move(onDone));
}

void MessageNotify::Configure(const Attributes& attributes) {
  messagePool_ = Sibling<UIMessagePool>();
  attributes.Read("hideAfterDuration", hideAfterDuration_);
}

void MessageNotify::OnShow(const std::any& data) {
  hideTimer_.Cancel();
  hideTimer_ = After(hideAfterDuration_, [this] { Hide(); });

  const std::optional<std::string> text = data.has_value() ? TextOf(data) : "";
  if (!text) {
    log::Error("A toast was given something other than a text");
  } else if (UIMessage* line = messagePool_->Get()) {
    line->GetNode().SetAsLastSibling();
    line->Show(*text, [this, line] { messagePool_->Release(*line); });
  }
}

void SavingFailsToast::ShowSavingFails() { ShowToast(kText); }

}  // namespace qf::ui
