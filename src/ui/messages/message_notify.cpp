/*
 * Shows toast lines, and decides when the toast about failing saves may appear. MessageNotify
 * takes a line from the pool for each text, hands it the open popup's panel if there is one, and
 * gets the line back when its tween completes. Every show also restarts the timer that hides the
 * whole toast, and hiding clears the pool.
 */
#include "ui/messages/message_notify.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/startup/scene_loader.h"
#include "ui/ui_manager.h"

namespace qf::ui {

QF_COMPONENT(UIMessage);
QF_COMPONENT(UIMessagePool);
QF_COMPONENT(MessageNotify);

void UIMessage::Configure(const Attributes& attributes) {
  panel_ = Child("Panel");
  initialPosition_ = panel_->AnchoredPosition();
  initialWidth_ = panel_->Size().x;
  // What the panel is wider than its text, kept when the panel narrows: a panel of 900 with a text
  // of 780 gives 120.
  textMargin_ = initialWidth_ - Child("Message")->Size().x;
  attributes.Read("rise", rise_);
  attributes.Read("duration", duration_);
  attributes.Read("restTime", restTime_);
}

// Kept free at each side of a panel: its frame, and its close button at the corner.
constexpr float kPanelSide = 150;

void UIMessage::FitInto(const Node* panel) {
  // Lines are reused, so an earlier shift has to be undone before the current place is measured
  // below.
  panel_->SetAnchoredPosition(initialPosition_);
  float width = initialWidth_;
  if (panel) {
    const float scale = GetNode().WorldScale().x;
    const Rect inside = panel->WorldRect();
    // World widths, divided by this line's scale to get local units. At scale 1, a popup panel
    // 1000 wide leaves 1000 - 2 * 150 = 700, so a line of 900 shrinks to 700.
    width = std::min(initialWidth_, (inside.Size().x - 2 * kPanelSide * panel->WorldScale().x) / scale);
    const Node* title = panel->Find("Ribbon");
    // The title's middle, or the panel's top edge when it has no "Ribbon".
    const Vec2 rest{inside.Center().x, title ? title->WorldRect().Center().y : inside.max.y};
    const Vec2 now = GetNode().ToLocal(panel_->Position());
    const Vec2 there = GetNode().ToLocal(rest);
    // Starts rise_ too low, because Show then lifts the panel by rise_ and so ends at the resting
    // place.
    panel_->SetAnchoredPosition(initialPosition_ + there - now - Vec2{0, rise_});
  }
  panel_->SetWidth(width);
  Child("Message")->SetWidth(width - textMargin_);
}

void UIMessage::Show(std::string_view text, Action onDone, const Node* panel) {
  Child<Text>("Message")->SetText(text);
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  FitInto(panel);
  // Read after FitInto, which may have moved the panel. With the default times a line lasts 0.4 +
  // 1.3 + 0.2 = 1.9 seconds.
  const float start = panel_->AnchoredPosition().y;
  tween::Sequence(this)
      .Append(tween::Fade(group, 1, duration_).Ease(Ease::OutCubic))
      .Join(tween::AnchoredMoveY(panel_, start + rise_, duration_).Ease(Ease::OutBack))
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
  // Without this, the timer of an earlier toast would hide the newer one too soon.
  hideTimer_.Cancel();
  hideTimer_ = After(hideAfterDuration_, [this] { Hide(); });

  const std::optional<std::string> text = data.has_value() ? TextOf(data) : "";
  if (!text) {
    log::Error("A toast was given something other than a text");
  } else if (UIMessage* line = messagePool_->Get()) {
    line->GetNode().SetAsLastSibling();
    // A toast that answers a tap in a popup stays on its panel.
    const BasePopup* popup = BaseUIManager::Instance()->CurPopup();
    const Node* panel = popup && popup->IsOpen() ? popup->GetNode().Find("Panel") : nullptr;
    line->Show(
        *text, [this, line] { messagePool_->Release(*line); }, panel);
  }
}

bool SavingFailsToast::CanShow() const {
  const SceneLoader* loader = SceneLoader::Instance();
  // With no scene loader there is no loading to wait for, so the toast may show.
  return !loader || loader->IsLoadingDone();
}

void SavingFailsToast::ShowSavingFails() { ShowToast(kText); }

}  // namespace qf::ui
