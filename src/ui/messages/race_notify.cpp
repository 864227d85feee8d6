/*
 * Shows race announcements as banners that slide in, wait and slide out. RaceNotify takes a banner
 * from the pool for each text and restarts its own hide timer. The banner runs its tween and hides
 * itself at the end, and its hide callback returns it to the pool.
 */
#include "ui/messages/race_notify.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/layout/screen_edges.h"

namespace qf::ui {

QF_COMPONENT(UIRaceNotify);
QF_COMPONENT(UIRaceNotifyPool);
QF_COMPONENT(RaceNotify);

void UIRaceNotify::Configure(const Attributes& attributes) {
  panel_ = Child("Panel");
  attributes.Read("hiddenY", hiddenY_);
  attributes.Read("durationShow", durationShow_);
  attributes.Read("durationDisplay", durationDisplay_);
}

void UIRaceNotify::OnShow(const std::any& data) {
  const std::optional<std::string> text = TextOf(data);
  if (!text) return;
  Child<Text>("Message")->SetText(*text);
  Group().SetAlpha(0);
  // A reused banner may have been closed halfway, so each run starts again from the hidden place.
  panel_->SetAnchoredPosition({0, hiddenY_});
  // The whole run is one transition, so closing the banner early also ends its wait.
  tween::Sequence(this)
      .Append(tween::Fade(Group(), 1, durationShow_))
      .Join(tween::AnchoredMoveY(panel_, -ZKGameView::SafeArea().OffsetFromTop, durationShow_).Ease(Ease::OutSine))
      .AppendInterval(durationDisplay_)
      .Append(tween::Fade(Group(), 0, durationShow_))
      .Join(tween::AnchoredMoveY(panel_, hiddenY_, durationShow_))
      .Id(this, kTransition)
      .OnComplete([this] { Hide(); });
}

void RaceNotify::Configure(const Attributes& attributes) {
  uiPool_ = Sibling<UIRaceNotifyPool>();
  attributes.Read("hideAfterDuration", hideAfterDuration_);
}

void RaceNotify::OnShow(const std::any& data) {
  // The data is checked before the pool is asked, so data without a text takes no banner and
  // leaves the hide timer as it was.
  UIRaceNotify* banner = TextOf(data) ? uiPool_->Get() : nullptr;
  if (!banner) return;
  banner->GetNode().SetAsLastSibling();
  banner->Show(data);
  banner->OnHideCallBack = [this, banner] { uiPool_->Release(*banner); };
  // The countdown starts afresh with each banner, so an earlier one's timer can't cut it short.
  hideTimer_.Cancel();
  hideTimer_ = After(hideAfterDuration_, [this] { Hide(); });
}

}  // namespace qf::ui
